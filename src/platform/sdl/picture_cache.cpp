/*
 * Turns named pictures into SDL textures at the sizes asked for and hands out pointers to their
 * entries. Get returns an exact size if there is one, otherwise either lends the nearest texture
 * while a streak of frames builds up or calls Create, which rasterises, converts and uploads the
 * pixels. BeginFrame must run once a frame: its counter drives both the streaks and lastUsed, and
 * it is where Evict frees textures, so entry pointers must not be kept across it.
 */
#include "platform/sdl/picture_cache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "platform/log/log.h"
#include "platform/render/picture_rasterizer.h"
#include "platform/sdl/ttf_fonts.h"

namespace platform::sdl {
namespace {

// Counted in pixels, not bytes: 33,554,432 of them, or 128 MiB at four bytes each, without the
// copies made for keepPixels.
constexpr size_t kPixelBudget = size_t{32} << 20;
constexpr int kSettleFrames = 6;
// Scaled up by more than this from the nearest texture, a picture would show its
// pixels as blocks (a banner popping up from nothing): its size gets a texture at once.
constexpr float kMaxUpscale = 1.5f;
// Tiles of this size are copied, blended or skipped as a whole: big enough that
// the cost of one more copy call stays below what it saves.
constexpr int kRegionTile = 32;

// Drawn for a name that is not in the library: a loud striped tile with a question mark.
const Picture& Placeholder() {
    static const Picture p = [] {
        Picture q(100, 100);
        q.Rect(0, 0, 100, 100, Paint::Fill({0.12f, 0.0f, 0.12f, 1}).Outline({1, 0, 1, 1}, 6));
        // Each stripe shifts by 100 in x between y = 100 and y = 0, so the first one starts at
        // -100 to cover the tile's left part too.
        for (int i = -100; i < 100; i += 25)
            q.Polygon({{float(i), 100}, {float(i) + 10, 100}, {float(i) + 110, 0}, {float(i) + 100, 0}},
                      Paint::Fill({1, 0, 1, 0.35f}));
        q.Text("?", 25, 15, 50, 70, Paint::Fill({1, 1, 1, 1}).Outline({0, 0, 0, 1}, 3));
        return q;
    }();
    return p;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, const PictureLibrary& library, GlyphSource& glyphs,
                           TextureFormats formats, const std::string& pictureFolder, bool keepPixels)
    : renderer_(renderer),
      library_(library),
      glyphs_(glyphs),
      formats_(formats),
      disk_(pictureFolder, pictureFolder.empty() ? std::string() : TtfFonts::Identity()),
      keepPixels_(keepPixels) {}

// Must run before the renderer is destroyed, because SDL_DestroyRenderer frees the renderer's
// textures itself.
PictureCache::~PictureCache() {
    for (auto& [name, sizes] : byName_)
        for (auto& item : sizes.made) SDL_DestroyTexture(item->entry.texture);
}

void PictureCache::BeginFrame() {
    ++frame_;
    if (pixelsHeld_ > kPixelBudget) Evict();
}

const PictureCache::Entry* PictureCache::Get(const std::string& name, int w, int h) {
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    Sizes& sizes = byName_[name];
    Item* best = nullptr;
    float bestRatio = 0;
    for (auto& item : sizes.made) {
        if (item->entry.width == w && item->entry.height == h) {
            item->lastUsed = frame_;
            return &item->entry;
        }
        // The log of the area ratio treats growing and shrinking alike: twice the area and half
        // the area both give 0.69.
        const float r = std::fabs(std::log(static_cast<float>(item->entry.width) * item->entry.height / (float(w) * h)));
        if (!best || r < bestRatio) best = item.get(), bestRatio = r;
    }
    // Sizes not asked for in the last frame have lost their streak.
    std::erase_if(sizes.waiting, [&](const Streak& s) { return s.lastFrame + 1 < frame_; });
    auto streak = std::find_if(sizes.waiting.begin(), sizes.waiting.end(),
                               [&](const Streak& s) { return s.width == w && s.height == h; });
    if (streak == sizes.waiting.end()) streak = sizes.waiting.insert(sizes.waiting.end(), Streak{w, h, 0, 0});
    if (streak->lastFrame != frame_) {  // several objects may ask for one size in a frame
        // A streak that outlived the erase above was last asked for in this frame or the one
        // before, so it counts on, while a new one starts at 1.
        streak->frames = streak->lastFrame + 1 == frame_ ? streak->frames + 1 : 1;
        streak->lastFrame = frame_;
    }
    // Either side alone can trigger this: from 100 x 100 to 160 x 100 the ratio is 1.6, and the
    // new size does not wait.
    const bool blocky =
        best && std::max(static_cast<float>(w) / best->entry.width, static_cast<float>(h) / best->entry.height) > kMaxUpscale;
    // With nothing to borrow, the texture is made at once; otherwise the first five frames in a
    // row borrow and the sixth creates.
    if (best && !blocky && streak->frames < kSettleFrames) {
        best->lastUsed = frame_;
        return &best->entry;
    }
    // Erased before Create, so if that fails the call returns null and the size has to build its
    // streak again while another texture can be lent.
    sizes.waiting.erase(streak);
    return Create(name, sizes, w, h);
}

const PictureCache::Entry* PictureCache::Create(const std::string& name, Sizes& sizes, int w, int h) {
    const Picture* picture = library_.Find(name);
    if (!picture) {
        // The insert succeeds once per name, which keeps a picture drawn every frame from filling
        // the log.
        if (reported_.insert(name).second) Log::Warning("picture '" + name + "' is not in the picture library");
        picture = &Placeholder();
    }
    const Pixmap pixels = disk_.Get(*picture, w, h, PictureRasterizer(&glyphs_));
    AlphaRegions regions(pixels, kRegionTile);
    const uint32_t format = regions.opaque() ? formats_.opaque : formats_.alpha;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
    upload_.resize(pixels.rgba.size());
    if (!t || SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), w * 4, format, upload_.data(), w * 4) != 0) {
        if (reported_.insert(name + "#texture").second)
            Log::Error("cannot make a texture for picture '" + name + "': " + SDL_GetError());
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    ++texturesCreated_;
    SDL_UpdateTexture(t, nullptr, upload_.data(), w * 4);
    SDL_SetTextureBlendMode(t, regions.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Held by pointer, so the address given out by Get survives when the vector grows.
    auto item = std::make_unique<Item>();
    item->entry = {t, w, h, std::move(regions), format};
    const auto* first = reinterpret_cast<const uint32_t*>(pixels.rgba.data());
    item->entry.uniform = std::all_of(first, first + static_cast<size_t>(w) * h, [&](uint32_t p) { return p == *first; });
    // Uniformity is tested on the RGBA source, but the pixel is taken from the converted data, so
    // it is in the texture's own format.
    if (item->entry.uniform) std::memcpy(&item->entry.pixel, upload_.data(), 4);
    if (keepPixels_) {
        item->entry.pixels.resize(static_cast<size_t>(w) * h);
        std::memcpy(item->entry.pixels.data(), upload_.data(), item->entry.pixels.size() * 4);
    }
    item->lastUsed = frame_;
    pixelsHeld_ += static_cast<size_t>(w) * h;
    sizes.made.push_back(std::move(item));
    return &sizes.made.back()->entry;
}

// Drops the longest unused textures first, down to half the budget, so that it does not have to
// run again on the next frame. Textures used in the frame just ended stay, even if that leaves the
// total above the budget.
void PictureCache::Evict() {
    std::vector<std::tuple<uint64_t, Sizes*, const Item*>> old;
    for (auto& [name, sizes] : byName_)
        for (const auto& item : sizes.made)
            if (item->lastUsed + 1 < frame_) old.emplace_back(item->lastUsed, &sizes, item.get());
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    for (const auto& [used, sizes, item] : old) {
        if (pixelsHeld_ <= kPixelBudget / 2) break;
        pixelsHeld_ -= static_cast<size_t>(item->entry.width) * item->entry.height;
        // The item is still alive here; the erase below deletes it, so its size and texture must
        // be read first.
        SDL_DestroyTexture(item->entry.texture);
        std::erase_if(sizes->made, [item = item](const std::unique_ptr<Item>& i) { return i.get() == item; });
    }
}

}  // namespace platform::sdl
