#include "platform/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/sdl/alpha_blend.h"
#include "platform/sdl/flat_blend.h"
#include "platform/sdl/glyph_cache.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/scaled_copy.h"
#include "platform/sdl/screen_rotation.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_formats.h"
#include "platform/sdl/ttf_fonts.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"

namespace platform::sdl {
namespace {

// Clamps before scaling, so colours above 1 saturate instead of wrapping round; 0.5 gives 127.5,
// which rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Radians(float degrees) { return degrees * 3.14159265358979f / 180.0f; }

// Shared edges count as inside, so a rectangle contains itself.
bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Rectangles that only touch give the empty rectangle; callers test for it with area().
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

// The pixels a box of floating-point edges touches.
PixelRect Touched(float x0, float y0, float x1, float y1) {
    // Rounds outwards: edges at 10.2 and 20.1 give a start of 10 and a width of 11.
    const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
    return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

// A filled image with fillAmount 1 shows whole, so it does not count as partly filled.
bool PartlyFilled(const Image* image) { return image && image->filled && image->fillAmount < 1; }

// The edges of the quad a picture is drawn to before rotation, in output pixels.
struct Edges {
    float x0, y0, x1, y1;
    Edges(float cx, float cy, float w, float h) : x0(cx - w / 2), y0(cy - h / 2), x1(cx + w / 2), y1(cy + h / 2) {}
    SDL_FRect rect() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

// Where a line of a text starts, by the text's alignment in its box.
float LineLeft(const Text& text, float cx, float boxW, float lineWidth) {
    switch (text.alignment) {
        case TextAlign::Left: return cx - boxW / 2;
        case TextAlign::Right: return cx + boxW / 2 - lineWidth;
        case TextAlign::Center: break;
    }
    return cx - lineWidth / 2;
}

// Pixels of a 64-byte cache line.
constexpr int kCopyLine = 16;

// Opaque areas smaller than this hide too little to be worth checking against.
constexpr long kMinCoverArea = 64 * 64;

// `a` less `hole`: up to four rectangles (above, below, left and right of the hole).
int Subtract(const PixelRect& a, const PixelRect& hole, PixelRect out[4]) {
    const PixelRect h = Intersect(a, hole);
    if (h.area() == 0) {
        out[0] = a;
        return 1;
    }
    // The pieces never overlap, so blended pixels are not drawn twice. Above and below take the
    // full width, left and right only the hole's height: 100 × 100 less a hole of 40 × 50 at (20,
    // 30) leaves 100 × 30, 100 × 20, 20 × 50 and 40 × 50. A hole over all of `a` leaves none, and
    // 0 is returned.
    int n = 0;
    if (h.y > a.y) out[n++] = {a.x, a.y, a.w, h.y - a.y};
    if (h.y + h.h < a.y + a.h) out[n++] = {a.x, h.y + h.h, a.w, a.y + a.h - (h.y + h.h)};
    if (h.x > a.x) out[n++] = {a.x, h.y, h.x - a.x, h.h};
    if (h.x + h.w < a.x + a.w) out[n++] = {h.x + h.w, h.y, a.x + a.w - (h.x + h.w), h.h};
    return n;
}

}  // namespace

struct SdlRenderer::Item {
    const SpriteRenderer* sprite = nullptr;
    const Image* image = nullptr;
    const Text* text = nullptr;
    int sortingOrder = 0;
    float z = 0;
    size_t sequence = 0;
    // Output geometry.
    float cx = 0, cy = 0, w = 0, h = 0;
    bool flipX = false, flipY = false;
    float angle = 0;
    uint8_t rgba[4] = {255, 255, 255, 255};
    const PictureCache::Entry* picture = nullptr;
    // Drawn pixel for pixel from a texture made for its size, its top-left at (ox, oy):
    // straight, unflipped and not a partial radial fill.
    bool natural = false;
    int ox = 0, oy = 0;
    TextCache::Layout* layout = nullptr;
    PixelRect bounds;  // the output pixels it may touch, within its camera's viewport
    bool hidden = false;  // wholly under something opaque drawn later
    PixelRect hole;       // the largest part of it under something opaque drawn later
    // Drawn scaled: its parts under something opaque drawn later, in `hidden_`.
    size_t hiddenFirst = 0, hiddenEnd = 0;

};

// One camera's share of the frame. Its items are the half-open range from first to end in items_,
// so later passes may only append.
struct SdlRenderer::Pass {
    PixelRect clip;
    bool clears = false;
    uint8_t background[3] = {0, 0, 0};
    size_t first = 0, end = 0;  // its items
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const PictureLibrary& pictures, bool present, uint32_t targetFormat,
                         const std::string& pictureFolder, SDL_Surface* target)
    : renderer_(renderer),
      present_(present),
      fonts_(std::make_unique<TtfFonts>()),
      glyphs_(std::make_unique<GlyphCache>(renderer, *fonts_)),
      pictures_(std::make_unique<PictureCache>(renderer, pictures, *fonts_, TextureFormats::For(targetFormat), pictureFolder,
                                               target != nullptr)) {
    SDL_RendererInfo info{};
    keepsPixels_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (keepsPixels_ && target) {
        flat_ = std::make_unique<FlatBlend>(target);
        scaled_ = std::make_unique<ScaledCopy>(target);
        blend_ = std::make_unique<AlphaBlend>(target);
    }
    texts_ = std::make_unique<TextCache>(renderer, *glyphs_, TextureFormats::For(targetFormat).alpha, blend_.get());
}

SdlRenderer::~SdlRenderer() = default;

long SdlRenderer::texturesCreated() const {
    return glyphs_->texturesCreated() + pictures_->texturesCreated() + texts_->texturesCreated();
}

void SdlRenderer::Render(World& world) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    box_ = Letterbox::Fit(world.screenWidth(), world.screenHeight(), ow, oh);
    glyphs_->BeginFrame();
    pictures_->BeginFrame();
    texts_->BeginFrame();

    std::vector<Graphic*> graphics = world.FindObjectsOfType<Graphic>();
    std::erase_if(graphics, [](Graphic* g) { return !g->isActiveAndEnabled(); });
    std::vector<Camera*> cameras = world.Cameras();
    std::reverse(cameras.begin(), cameras.end());  // lowest depth first, so higher depths draw over it
    items_.clear();
    passes_.clear();
    overflowing_.clear();
    for (Camera* cam : cameras) Gather(world, *cam, graphics);
    Plan(ow, oh);

    const PixelRect output{0, 0, ow, oh};
    if (keepsPixels_ && damage_.Update(LayoutSignature(ow, oh), Drawing(), output, damaged_)) {
        for (const PixelRect& area : damaged_) DrawArea(area);
    } else {
        DrawArea(output);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (present_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::DrawArea(const PixelRect& area) {
    if (clearOutput_) {
        const SDL_Rect all{area.x, area.y, area.w, area.h};
        SDL_RenderSetClipRect(renderer_, &all);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &all);
    }
    for (const Pass& pass : passes_) {
        const PixelRect within = Intersect(pass.clip, area);
        if (within.area() == 0) continue;
        const SDL_Rect clip{within.x, within.y, within.w, within.h};
        SDL_RenderSetClipRect(renderer_, &clip);
        if (pass.clears) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, pass.background[0], pass.background[1], pass.background[2], 255);
            SDL_RenderFillRect(renderer_, &clip);
        }
        for (size_t i = pass.first; i < pass.end; ++i)
            if (!items_[i].hidden && Intersect(items_[i].bounds, within).area() > 0) DrawItem(items_[i]);
    }
}

namespace {
// Folds values into a 64-bit signature.
class Signature {
public:
    template <class T>
    Signature& operator<<(const T& v) {
        uint64_t word = 0;
        static_assert(sizeof(T) <= sizeof word);
        std::memcpy(&word, &v, sizeof v);
        h_ = (h_ ^ word) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 32;
        return *this;
    }
    Signature& operator<<(const std::string& s) {
        *this << s.size();
        for (char c : s) *this << c;
        return *this;
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xCBF29CE484222325ull;
};
}  // namespace

uint64_t SdlRenderer::LayoutSignature(int outputW, int outputH) const {
    Signature s;
    s << outputW << outputH << clearOutput_ << passes_.size();
    for (const Pass& p : passes_)
        s << p.clip.x << p.clip.y << p.clip.w << p.clip.h << p.clears << p.background[0] << p.background[1]
          << p.background[2];
    return s.value();
}

std::vector<FrameDamage::Drawn> SdlRenderer::Drawing() {
    std::vector<FrameDamage::Drawn> drawn;
    drawn.reserve(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        Signature s;
        // Its place in the drawing order, what it is and every value its pixels come from.
        s << i << it.hidden << it.sprite << it.image << it.text << it.cx << it.cy << it.w << it.h << it.angle << it.flipX
          << it.flipY << it.natural << it.ox << it.oy;
        for (uint8_t c : it.rgba) s << c;
        if (it.picture) s << it.picture << it.picture->texture << it.picture->width << it.picture->height;
        if (it.image) s << it.image->filled << it.image->fillAmount << it.image->fillMethod;
        if (it.text) {
            float scale = 0;
            const void* atlas = glyphs_->DrawnFrom(it.layout->style.px, it.layout->style.bold, scale);
            s << it.text->text << it.text->alignment << it.layout << it.layout->lineHeight << it.layout->still << atlas
              << scale;
            for (const TextCache::Line& line : it.layout->lines) s << line.text << line.width << line.texture;
        }
        drawn.push_back({s.value(), it.bounds});
    }
    return drawn;
}

namespace {

/// A fifth of the glyph height kept clear on either side of a text in its box.
float SideMargin(float px) { return px / 5; }
float Slack(float px) { return 2 + px / 8; }

float Widest(const TextCache::Layout& layout) {
    float widest = 0;
    for (const TextCache::Line& line : layout.lines) widest = std::max(widest, line.width);
    return widest;
}

bool FitsItsBox(const TextCache::Layout& layout, float px, float boxW, float boxH) {
    const float lines = static_cast<float>(layout.lines.size());
    return Widest(layout) <= boxW - 2 * SideMargin(px) && layout.lineHeight * (lines - 1) + px <= boxH + Slack(px);
}

}  // namespace

TextCache::Layout& SdlRenderer::LayText(const Text& text, TextCache::Style style) {
    if (!text.resizeTextForBestFit) return texts_->Lay(&text, text.text, style);
    // Texts come and go: the sizes of those gone are forgotten now and then.
    if (fitted_.size() > 4096 && !fitted_.contains(&text)) fitted_.clear();
    Fitted& f = fitted_[&text];
    if (f.text != text.text || f.px != style.px || f.boxW != style.boxW || f.boxH != style.boxH) {
        f = {text.text, style.px, style.boxW, style.boxH, style.px};
        // Glyph widths grow with their size: shrink by what is missing, a little
        // more each try, down to half the size.
        for (int attempt = 0; attempt < 6; ++attempt) {
            TextCache::Layout& layout = texts_->Lay(&text, text.text, style);
            if (FitsItsBox(layout, style.px, style.boxW, style.boxH) || style.px <= f.px / 2) break;
            const float widest = std::max(Widest(layout), 1.0f);
            const float byWidth = (style.boxW - 2 * SideMargin(style.px)) / widest;
            style.px = std::max(f.px / 2, style.px * std::min(byWidth, 1.0f) * (0.97f - 0.03f * attempt));
        }
        f.fittedPx = style.px;
    }
    style.px = f.fittedPx;
    return texts_->Lay(&text, text.text, style);
}

void SdlRenderer::Gather(World& world, const Camera& cam, const std::vector<Graphic*>& graphics) {
    const float W = static_cast<float>(world.screenWidth()), H = static_cast<float>(world.screenHeight());
    const float vx = cam.viewX * W, vy = (1 - cam.viewY - cam.viewH) * H, vw = cam.viewW * W, vh = cam.viewH * H;
    Pass pass;
    pass.clip = {static_cast<int>(std::lround(box_.ToOutputX(vx))), static_cast<int>(std::lround(box_.ToOutputY(vy))),
                 static_cast<int>(std::lround(vw * box_.scale)), static_cast<int>(std::lround(vh * box_.scale))};
    if (pass.clip.w <= 0 || pass.clip.h <= 0) return;
    pass.clears = cam.clearsBackground;
    pass.background[0] = Byte(cam.backgroundColor.r);
    pass.background[1] = Byte(cam.backgroundColor.g);
    pass.background[2] = Byte(cam.backgroundColor.b);
    pass.first = pass.end = items_.size();
    const float camZ = cam.transform()->position().z;
    const float ppu = cam.orthographicSize > 0 ? vh / (2 * cam.orthographicSize) * box_.scale : 0;
    if (ppu <= 0) {
        passes_.push_back(pass);
        return;
    }
    const PixelRect& clip = pass.clip;

    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!cam.Shows(g->gameObject()->layer())) continue;
        const Transform* t = g->transform();
        const Vector3 pos = t->position();
        if (pos.z < camZ) continue;  // behind the camera
        Item it;
        it.sortingOrder = g->sortingOrder;
        it.z = pos.z;
        it.sequence = i;
        const Vector3 scale = t->lossyScale();
        const Vector3 euler = t->eulerAngles();
        Vector3 size;
        Color tint = g->color;
        float px = 0;
        if ((it.sprite = dynamic_cast<const SpriteRenderer*>(g))) {
            size = it.sprite->size;
            tint = Multiply(g->color, it.sprite->material.color());
            if (it.sprite->material.HasProperty("_TintColor"))
                tint = Multiply(tint, it.sprite->material.GetColor("_TintColor"));
        } else if ((it.image = dynamic_cast<const Image*>(g))) {
            size = it.image->size;
        } else if ((it.text = dynamic_cast<const Text*>(g))) {
            size = it.text->size;
            px = it.text->fontSize * std::fabs(scale.y * std::cos(Radians(euler.x))) * ppu;
            if (it.text->text.empty() || px < 3) continue;
        } else {
            continue;
        }
        if (tint.a < 0.5f / 255) continue;  // fully transparent
        it.rgba[0] = Byte(tint.r), it.rgba[1] = Byte(tint.g), it.rgba[2] = Byte(tint.b), it.rgba[3] = Byte(tint.a);
        const float sw = size.x * scale.x * std::cos(Radians(euler.y));
        const float sh = size.y * scale.y * std::cos(Radians(euler.x));
        it.flipX = sw < 0;
        it.flipY = sh < 0;
        it.w = std::fabs(sw) * ppu;
        it.h = std::fabs(sh) * ppu;
        if (!it.text && (it.w < 0.5f || it.h < 0.5f)) continue;
        const Vector3 s = cam.WorldToScreenPoint(pos);
        it.cx = box_.ToOutputX(s.x);
        it.cy = box_.ToOutputY(s.y);
        it.angle = euler.z;
        // Skip what lies wholly outside the viewport (texts may overflow their box).
        const float reach = (it.text ? std::max(it.w, px * 40) : std::hypot(it.w, it.h)) / 2 + 2;
        if (it.cx + reach < clip.x || it.cx - reach > clip.x + clip.w || it.cy + reach < clip.y ||
            it.cy - reach > clip.y + clip.h)
            continue;
        const bool straight = ScreenRotation::About(it.cx, it.cy, it.angle).none();

        if (it.text) {
            TextCache::Style style;
            style.px = px;
            style.bold = it.text->bold;
            style.boxW = it.w;
            style.boxH = it.h;
            std::copy(it.rgba, it.rgba + 4, style.rgba);
            it.layout = &LayText(*it.text, style);
            px = it.layout->style.px;
            // The lines' boxes, with room for glyphs that reach past their advance.
            const float lines = static_cast<float>(it.layout->lines.size());
            float x0 = it.cx, x1 = it.cx;
            for (const TextCache::Line& line : it.layout->lines) {
                const float left = LineLeft(*it.text, it.cx, it.w, line.width);
                x0 = std::min(x0, left), x1 = std::max(x1, left + line.width);
            }
            const float margin = px / 2 + 2, top = it.cy - it.layout->lineHeight * lines / 2;
            it.bounds = Touched(x0 - margin, top - margin, x1 + margin, top + it.layout->lineHeight * lines + margin);
            // A text too wide to keep its margin in its box or taller than it,
            // reaching past the box, or cut by an edge of the viewport (one
            // wholly beside it, a page waiting off screen, is not seen at all).
            const float slack = Slack(px);
            const bool cut = (x0 < clip.x && x1 > clip.x) || (x0 < clip.x + clip.w && x1 > clip.x + clip.w);
            if (!FitsItsBox(*it.layout, px, it.w, it.h) || x0 < it.cx - it.w / 2 - slack || x1 > it.cx + it.w / 2 + slack ||
                (straight && cut))
                overflowing_.push_back(it.text->gameObject()->name());
        } else {
            const std::string& name = it.sprite ? it.sprite->material.mainTexture : it.image->sprite;
            if (!name.empty()) {
                it.picture = pictures_->Get(name, static_cast<int>(std::lround(it.w)), static_cast<int>(std::lround(it.h)));
                if (!it.picture) continue;
            }
            const bool radial = PartlyFilled(it.image) && it.image->fillMethod == FillMethod::Radial;
            it.natural = it.picture && straight && !it.flipX && !it.flipY && !radial &&
                         it.picture->width == static_cast<int>(std::lround(it.w)) &&
                         it.picture->height == static_cast<int>(std::lround(it.h));
            it.ox = static_cast<int>(std::floor(it.cx - it.w / 2));
            it.oy = static_cast<int>(std::floor(it.cy - it.h / 2));
            const float r = straight ? 0 : std::hypot(it.w, it.h) / 2;
            const float hw = straight ? it.w / 2 : r, hh = straight ? it.h / 2 : r;
            it.bounds = Touched(it.cx - hw, it.cy - hh, it.cx + hw, it.cy + hh);
        }
        it.bounds = Intersect(it.bounds, clip);
        if (it.bounds.area() == 0) continue;
        items_.push_back(it);
    }
    std::sort(items_.begin() + static_cast<std::ptrdiff_t>(pass.first), items_.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    pass.end = items_.size();
    passes_.push_back(pass);
}

// One cover must contain the whole rectangle; two that cover half each do not count. The
// comparison is strict, so an item cannot hide itself.
bool SdlRenderer::Covered(const PixelRect& rect, size_t time) const {
    return std::any_of(covers_.begin(), covers_.end(),
                       [&](const Cover& c) { return c.time > time && Contains(c.rect, rect); });
}

void SdlRenderer::Plan(int outputW, int outputH) {
    // Everything is put on one timeline: the output's clear at 0, a camera's
    // background at 2 × (its first item) + 1, item i at 2i + 2. An opaque area
    // hides whatever comes before it on the timeline and lies inside it.
    covers_.clear();
    for (const Pass& pass : passes_) {
        if (pass.clears) covers_.push_back({2 * pass.first + 1, pass.clip});
        for (size_t i = pass.first; i < pass.end; ++i) {
            const Item& it = items_[i];
            if (!it.picture || it.rgba[3] != 255 || PartlyFilled(it.image)) continue;
            PixelRect r;
            if (it.natural) {
                r = it.picture->regions.largestOpaque();
                r = {it.ox + r.x, it.oy + r.y, r.w, r.h};
            } else if (it.picture->opaque() && !it.flipX && !it.flipY && ScreenRotation::About(it.cx, it.cy, it.angle).none()) {
                // A straight scaled copy of an opaque picture paints every pixel of its
                // quad cut to whole pixels toward zero, as SDL's software renderer cuts it.
                const SDL_FRect q = Edges(it.cx, it.cy, it.w, it.h).rect();
                r = {static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(q.w), static_cast<int>(q.h)};
            } else {
                continue;
            }
            r = Intersect(r, pass.clip);
            if (r.area() >= kMinCoverArea) covers_.push_back({2 * i + 2, r});
        }
    }
    hidden_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        it.hidden = Covered(it.bounds, 2 * i + 2);
        it.hole = {};
        it.hiddenFirst = it.hiddenEnd = hidden_.size();
        if (!it.hidden && it.picture && !it.natural && scaled_) {
            // All of it that opaque pictures paint over later is left out of its scaled copy.
            for (const Cover& c : covers_)
                if (const PixelRect under = Intersect(c.rect, it.bounds); c.time > 2 * i + 2 && under.area() >= kMinCoverArea)
                    hidden_.push_back({under.x, under.y, under.w, under.h});
            it.hiddenEnd = hidden_.size();
        }
        if (it.hidden || !it.natural) continue;
        for (const Cover& c : covers_)
            if (const PixelRect under = Intersect(c.rect, it.bounds);
                c.time > 2 * i + 2 && under.area() >= kMinCoverArea && under.area() > it.hole.area())
                it.hole = under;
    }
    for (Pass& pass : passes_)
        if (pass.clears && Covered(pass.clip, 2 * pass.first + 1)) pass.clears = false;
    clearOutput_ = !Covered({0, 0, outputW, outputH}, 0);
}

void SdlRenderer::DrawItem(const Item& it) {
    if (!it.text) {
        DrawPicture(it);
        return;
    }
    const ScreenRotation rot = ScreenRotation::About(it.cx, it.cy, it.angle);
    TextCache::Layout& layout = *it.layout;
    float y = it.cy - layout.lineHeight * static_cast<float>(layout.lines.size()) / 2;
    for (TextCache::Line& line : layout.lines) {
        texts_->DrawLine(layout, line, LineLeft(*it.text, it.cx, it.w, line.width), y, rot);
        y += layout.lineHeight;
    }
}

void SdlRenderer::ReportRefusedDraw(const Item& it) {
    const Component* owner = it.sprite ? static_cast<const Component*>(it.sprite) : it.image;
    const std::string name = owner ? owner->gameObject()->name() : std::string("?");
    // Each object name is logged once, so a draw refused in every frame does not flood the log;
    // objects that share a name share that one entry.
    if (!refusedObjects_.insert(name).second) return;
    Log::Error("the renderer refused to draw '" + name + "': " + SDL_GetError());
}

void SdlRenderer::DrawPicture(const Item& it) {
    const uint8_t* rgba = it.rgba;
    const ScreenRotation rot = ScreenRotation::About(it.cx, it.cy, it.angle);
    // The quad in unrotated output space and the part of the picture it shows.
    auto [x0, y0, x1, y1] = Edges(it.cx, it.cy, it.w, it.h);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool radial = false;
    float fill = 1;
    if (it.image && it.image->filled) {
        fill = std::clamp(it.image->fillAmount, 0.0f, 1.0f);
        if (fill <= 0) return;
        switch (it.image->fillMethod) {
            case FillMethod::Horizontal: x1 = x0 + it.w * fill, u1 = fill; break;
            case FillMethod::Vertical: y0 = y1 - it.h * fill, v0 = 1 - fill; break;
            case FillMethod::Radial: radial = fill < 1; break;
        }
    }
    const PictureCache::Entry* e = it.picture;
    SDL_Texture* texture = e ? e->texture : nullptr;
    const int tw = e ? e->width : 1, th = e ? e->height : 1;
    const bool opaque = e && e->opaque();
    if (texture) {
        SDL_SetTextureColorMod(texture, rgba[0], rgba[1], rgba[2]);
        SDL_SetTextureAlphaMod(texture, rgba[3]);
    }
    if (it.flipX) std::swap(u0, u1);
    if (it.flipY) std::swap(v0, v1);

    if (!radial && rot.none() && !it.flipX && !it.flipY) {
        if (!texture) {
            // Edges rounded to whole pixels: solid areas that touch (a field of
            // dots) tile without seams or overlaps.
            const int l = static_cast<int>(std::lround(x0)), t = static_cast<int>(std::lround(y0));
            const SDL_Rect dst{l, t, static_cast<int>(std::lround(x1)) - l, static_cast<int>(std::lround(y1)) - t};
            if (dst.w <= 0 || dst.h <= 0) return;
            SDL_SetRenderDrawBlendMode(renderer_, rgba[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, rgba[0], rgba[1], rgba[2], rgba[3]);
            SDL_RenderFillRect(renderer_, &dst);
            return;
        }
        const PixelRect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                            std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                            std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
        // Untinted pictures whose pixels are at hand may be drawn by our own code, straight into the target.
        const bool untinted = rgba[0] == 255 && rgba[1] == 255 && rgba[2] == 255 && rgba[3] == 255;
        const bool ownPixels = untinted && !e->pixels.empty() && e->format == SDL_PIXELFORMAT_ARGB8888;
        if (it.natural) {
            // At the texture's own size: pixel for pixel, the opaque parts copied, the empty ones
            // skipped, and what a later opaque picture paints over left out.
            // One colour over all of it, untinted: blended by our own code.
            const bool flatBlend = flat_ && e->uniform && untinted && flat_->Accepts(e->format, e->pixel);
            // Other untinted pictures whose pixels are at hand: blended by our own code too.
            const bool ownBlend = blend_ && ownPixels && blend_->Accepts();
            auto copy = [&](const PixelRect& part, bool blend) {
                PixelRect pieces[4];
                const int n = Subtract({it.ox + part.x, it.oy + part.y, part.w, part.h}, it.hole, pieces);
                if (blend && flatBlend) {
                    const SDL_Rect clip = AlphaBlend::Clip(renderer_);
                    for (int k = 0; k < n; ++k) {
                        const PixelRect p = Intersect(pieces[k], {clip.x, clip.y, clip.w, clip.h});
                        if (p.area() > 0) flat_->Blend(e->pixel, {p.x, p.y, p.w, p.h});
                    }
                    return;
                }
                if (blend && ownBlend) {
                    const SDL_Rect clip = AlphaBlend::Clip(renderer_);
                    for (int k = 0; k < n; ++k) {
                        const PixelRect& p = pieces[k];
                        const uint32_t* from = e->pixels.data() + static_cast<size_t>(p.y - it.oy) * tw + (p.x - it.ox);
                        blend_->Blend(from, tw, {p.x, p.y, p.w, p.h}, clip);
                    }
                    return;
                }
                SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                for (int k = 0; k < n; ++k) {
                    const PixelRect& p = pieces[k];
                    // SDL copies long rows with streaming stores, which stall when a row does not end
                    // on a 64-byte line; the few pixels past the last whole line go in a copy of their own.
                    const int whole = blend || p.w < 2 * kCopyLine ? p.w : p.w / kCopyLine * kCopyLine;
                    for (const SDL_Rect& to : {SDL_Rect{p.x, p.y, whole, p.h}, SDL_Rect{p.x + whole, p.y, p.w - whole, p.h}}) {
                        if (to.w <= 0) continue;
                        const SDL_Rect from{to.x - it.ox, to.y - it.oy, to.w, to.h};
                        SDL_RenderCopy(renderer_, texture, &from, &to);
                    }
                }
            };
            for (const AlphaRegions::Region& region : e->regions.regions())
                if (const PixelRect part = Intersect(region.rect, src); part.area() > 0)
                    copy(part, !region.opaque || rgba[3] != 255);
            return;
        }
        const SDL_Rect from{src.x, src.y, src.w, src.h};
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        const bool blend = !opaque || rgba[3] != 255;
        if (scaled_ && ownPixels &&
            scaled_->Draw({e->pixels.data(), tw, th}, from, dst, AlphaBlend::Clip(renderer_), blend,
                          std::span(hidden_).subspan(it.hiddenFirst, it.hiddenEnd - it.hiddenFirst)))
            return;
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(renderer_, texture, &from, &dst);
        return;
    }

    const SDL_Color vc{rgba[0], rgba[1], rgba[2], rgba[3]};
    auto vertex = [&](float x, float y) {
        SDL_Vertex v;
        rot.Apply(x, y, v.position.x, v.position.y);
        v.color = vc;
        // SDL refuses the whole draw when a texture coordinate lies outside
        // [0, 1]; the corners' own rounding would put them a hair outside.
        const float fx = std::clamp((x - (it.cx - it.w / 2)) / it.w, 0.0f, 1.0f);
        const float fy = std::clamp((y - (it.cy - it.h / 2)) / it.h, 0.0f, 1.0f);
        v.tex_coord = {it.flipX ? 1 - fx : fx, it.flipY ? 1 - fy : fy};
        return v;
    };
    SDL_Vertex verts[3 * 49];
    int count = 0;
    if (radial) {
        // A fan from the top, clockwise, over `fill` of the turn, clipped to the box.
        const SDL_Vertex centre = vertex(it.cx, it.cy);
        const int steps = std::clamp(static_cast<int>(std::ceil(fill * 48)), 2, 48);
        SDL_Vertex prev{};
        for (int i = 0; i <= steps; ++i) {
            const float a = fill * 2 * 3.14159265358979f * static_cast<float>(i) / steps;
            float dx = std::sin(a), dy = -std::cos(a);
            const float k = std::min(std::fabs(dx) > 1e-6f ? (it.w / 2) / std::fabs(dx) : 1e9f,
                                     std::fabs(dy) > 1e-6f ? (it.h / 2) / std::fabs(dy) : 1e9f);
            SDL_Vertex cur = vertex(it.cx + dx * k, it.cy + dy * k);
            if (i > 0) {
                verts[count++] = centre;
                verts[count++] = prev;
                verts[count++] = cur;
            }
            prev = cur;
        }
    } else {
        const SDL_Vertex a = vertex(x0, y0), b = vertex(x1, y0), c = vertex(x1, y1), d = vertex(x0, y1);
        for (const SDL_Vertex& v : {a, b, c, a, c, d}) verts[count++] = v;
    }
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer_, texture, verts, count, nullptr, 0) != 0) ReportRefusedDraw(it);
}

}  // namespace platform::sdl
