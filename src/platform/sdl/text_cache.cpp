/*
 * Lays texts out in lines and moves a text that holds still from glyph-by-glyph drawing to one
 * texture per line. BeginFrame advances the frame counter that the other steps compare against, so
 * it must run before the frame's Lay calls. Lay then finds the owner's slot, splits the text again
 * if words or style differ, and counts unchanged frames. DrawLine makes a line's texture the first
 * time it draws it unrotated after the layout has settled, and falls back to the glyph cache
 * otherwise.
 */
#include "platform/sdl/text_cache.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/sdl/alpha_blend.h"

namespace platform::sdl {
namespace {

// Frames in a row a text must stay the same before its lines get textures:
// a number that changes more often than this never makes one. Longer than a
// second, so that a countdown or a clock ticking each second stays on the
// glyph path rather than making a texture at every tick.
constexpr int kSettleFrames = 90;
// A text not drawn for this many frames lets its lines and textures go.
constexpr uint64_t kForgetFrames = 600;

}  // namespace

// The blend is kept only for ARGB8888 textures; with another format blend_ is null, no line keeps
// its pixels and DrawLine copies the texture instead.
TextCache::TextCache(SDL_Renderer* renderer, GlyphCache& glyphs, uint32_t textureFormat, AlphaBlend* blend)
    : renderer_(renderer),
      glyphs_(glyphs),
      blend_(textureFormat == SDL_PIXELFORMAT_ARGB8888 ? blend : nullptr),
      format_(textureFormat),
      pixelFormat_(SDL_AllocFormat(textureFormat)) {}

// The renderer must still exist here, because destroying an SDL renderer frees its textures too.
TextCache::~TextCache() {
    for (auto& [owner, slot] : slots_) Release(slot.layout);
    if (pixelFormat_) SDL_FreeFormat(pixelFormat_);
}

// Keeps the lines themselves but returns them to their untried state, so a texture can be made
// again later. Nulling the pointers makes a second call harmless.
void TextCache::Release(Layout& layout) {
    for (Line& line : layout.lines) {
        if (line.texture) SDL_DestroyTexture(line.texture);
        line.texture = nullptr;
        line.pixels.clear();
        line.composed = false;
    }
    layout.still = false;
}

// Stale slots are swept every 60 frames only: a text last laid at frame 100 survives the sweep at
// 660 (700 is not below 660) and goes at 720.
void TextCache::BeginFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (it->second.lastFrame + kForgetFrames < frame_) {
            Release(it->second.layout);
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
}

TextCache::Layout& TextCache::Lay(const Text* owner, const std::string& text, const Style& style) {
    Slot& slot = slots_[owner];
    // A lastFrame of 0 marks a slot just created, which must be split even if its text and style
    // equal the defaults.
    const bool same = slot.lastFrame != 0 && slot.layout.style == style && slot.text == text;
    // A second call in the same frame must leave here; below, it would look like a gap in the
    // frames and restart the count at 1.
    if (same && slot.lastFrame == frame_) return slot.layout;
    if (same) {
        // A skipped frame restarts the count, but a layout already still remains so until Release.
        slot.stillFrames = slot.lastFrame + 1 == frame_ ? slot.stillFrames + 1 : 1;
    } else {
        // Must precede Split, which reuses the line entries and drops surplus ones without
        // destroying their textures.
        Release(slot.layout);
        slot.text = text;
        slot.layout.style = style;
        Split(slot);
        slot.stillFrames = 1;
    }
    slot.lastFrame = frame_;
    if (slot.stillFrames >= kSettleFrames) slot.layout.still = true;
    return slot.layout;
}

void TextCache::Split(Slot& slot) {
    Layout& lay = slot.layout;
    const Style& st = lay.style;
    const std::string& text = slot.text;
    lay.lineHeight = glyphs_.LineHeight(st.px, st.bold);
    // Wrapping needs room for two lines: with a line height of 20, a box 39 high keeps each line
    // whole.
    const bool wrap = st.boxH >= 2 * lay.lineHeight && st.boxW > 0;
    size_t count = 0;
    auto add = [&](const std::string& line) {
        if (lay.lines.size() <= count) lay.lines.emplace_back();
        Line& l = lay.lines[count++];
        l.text = line;
        l.width = glyphs_.Measure(line, st.px, st.bold);
    };
    size_t start = 0;
    // The <= lets an empty text give one empty line, and "a\n" give two: "a" and an empty one.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (wrap && glyphs_.Measure(line, st.px, st.bold) > st.boxW) {
            std::string current;
            size_t pos = 0;
            while (pos <= line.size()) {
                size_t space = line.find(' ', pos);
                if (space == std::string::npos) space = line.size();
                std::string word = line.substr(pos, space - pos);
                std::string candidate = current.empty() ? word : current + " " + word;
                // A word wider than the box is not broken: with current empty it is accepted as it
                // is and overflows on its own line.
                if (!current.empty() && glyphs_.Measure(candidate, st.px, st.bold) > st.boxW) {
                    add(current);
                    current = word;
                } else {
                    current = candidate;
                }
                pos = space + 1;
            }
            add(current);
        } else {
            add(line);
        }
        start = end + 1;
    }
    lay.lines.resize(count);
}

void TextCache::MakeTexture(const Style& st, Line& line) {
    // Set before anything can fail, so a line whose texture could not be made is not tried again
    // each frame but stays on the glyph path.
    line.composed = true;
    if (!pixelFormat_ || !glyphs_.ComposeLine(line.text, st.px, st.bold, image_)) return;
    // The glyphs' colour and coverage as the glyph path's modulation would give them.
    const uint32_t rgb = SDL_MapRGBA(pixelFormat_, st.rgba[0], st.rgba[1], st.rgba[2], 0);
    pixels_.resize(image_.alpha.size());
    // Coverage is scaled by the colour's alpha: coverage 128 at alpha 128 gives 16384 / 255 = 64.
    // The alpha bits of rgb are zero, so the OR simply fills them in.
    for (size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = rgb | uint32_t(image_.alpha[i] * st.rgba[3] / 255) << pixelFormat_->Ashift;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, image_.width, image_.height);
    if (!t) return;
    ++texturesCreated_;
    SDL_UpdateTexture(t, nullptr, pixels_.data(), image_.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    line.texture = t;
    line.left = image_.left;
    line.textureW = image_.width;
    line.textureH = image_.height;
    if (blend_) line.pixels = pixels_;
}

void TextCache::DrawLine(const Layout& layout, Line& line, float x, float y, const ScreenRotation& rotation) {
    const Style& st = layout.style;
    const bool straight = rotation.none();
    if (layout.still && straight && !line.composed) MakeTexture(st, line);
    // Rounds down before adding the offset: x = 10.7 with left = -1 lands at 9. A plain cast would
    // pull negative positions towards zero instead.
    if (line.texture && straight) {
        // Whole pixels, where the glyph path's copies land.
        const SDL_Rect dst{static_cast<int>(std::floor(x)) + line.left, static_cast<int>(std::floor(y)), line.textureW,
                           line.textureH};
        // Kept pixels imply that blend_ is set, since MakeTexture stores them only then.
        if (!line.pixels.empty() && blend_->Accepts())
            blend_->Blend(line.pixels.data(), line.textureW, dst, AlphaBlend::Clip(renderer_));
        else
            SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
        return;
    }
    glyphs_.DrawLine(line.text, st.px, st.bold, x, y, st.rgba, rotation);
}

}  // namespace platform::sdl
