#pragma once
// SdlRenderer: draws the world through SDL's 2D renderer. Every camera, from
// the lowest depth to the highest, draws into its viewport the active
// graphics of the layers it shows (sprites, images, texts), farthest first
// (larger world z), then by sorting order, then in creation order. The logical
// screen (the world's screen size, 3:2) is fitted into the output with bars.
// A frame is planned before it is drawn: a graphic that a later opaque picture
// or camera background paints over entirely is not drawn, a picture partly
// under one leaves out its largest hidden part, and the output is not cleared
// where it is painted over anyway.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/alpha_regions.h"
#include "platform/render/frame_damage.h"
#include "platform/render/render_backend.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/text_cache.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;

namespace platform {
class PictureLibrary;
class Camera;
class Graphic;
class Text;
}  // namespace platform

namespace platform::sdl {

class TtfFonts;
class GlyphCache;
class PictureCache;
class TextCache;
class FlatBlend;
class ScaledCopy;
class AlphaBlend;

class SdlRenderer : public RenderBackend {
public:
    /// Draws with `renderer` (not owned) into a target of pixel format `targetFormat`
    /// (an SDL_PIXELFORMAT_*); presents each frame when `present` is set (a window).
    /// `pictureFolder` keeps rasterised pictures between runs (empty: none kept).
    /// `target`, when given, is the surface a software `renderer` draws into: flat
    /// translucent pictures and scaled untinted ones are then drawn straight into it.
    SdlRenderer(SDL_Renderer* renderer, const PictureLibrary& pictures, bool present, uint32_t targetFormat,
                const std::string& pictureFolder = {}, SDL_Surface* target = nullptr);
    ~SdlRenderer() override;

    /// Draws the frame; on a software target that keeps its pixels, only what
    /// changed since the last frame is drawn again.
    void Render(World& world) override;
    /// The next frame is drawn whole (the target's pixels were lost or replaced).
    void RedrawWhole() { damage_.Forget(); }
    /// Where the logical screen lies in the output, as of the last frame.
    Letterbox letterbox() const { return box_; }
    /// Textures made so far (pictures, glyph atlases and lines of text).
    long texturesCreated() const;
    /// The objects whose text did not fit its box with a margin or reached
    /// past the view in the last frame.
    const std::vector<std::string>& overflowingTexts() const { return overflowing_; }

private:
    struct Item;
    struct Pass;
    // An opaque area: what is drawn before `time` (see Plan) is hidden where it lies.
    struct Cover {
        size_t time;
        PixelRect rect;
    };
    void Gather(World& world, const Camera& camera, const std::vector<Graphic*>& graphics);
    /// What this frame draws, for FrameDamage: each item's signature and bounds.
    uint64_t LayoutSignature(int outputW, int outputH) const;
    std::vector<FrameDamage::Drawn> Drawing();
    /// Draws the passes within `area` of the output.
    void DrawArea(const PixelRect& area);
    void Plan(int outputW, int outputH);
    void DrawItem(const Item& item);
    void DrawPicture(const Item& item);
    bool Covered(const PixelRect& rect, size_t time) const;
    /// The layout of a text at the size it is drawn: its own, or for a text that
    /// fits itself to its box, the largest (down to half) at which it fits.
    TextCache::Layout& LayText(const Text& text, TextCache::Style style);
    /// Logs a draw that SDL refused (a gap on screen), once for each object.
    void ReportRefusedDraw(const Item& item);

    SDL_Renderer* renderer_;
    bool present_;
    Letterbox box_;
    std::unique_ptr<TtfFonts> fonts_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<FlatBlend> flat_;
    std::unique_ptr<ScaledCopy> scaled_;
    std::unique_ptr<AlphaBlend> blend_;
    // Reused from frame to frame.
    std::vector<Item> items_;
    std::vector<Pass> passes_;
    std::vector<Cover> covers_;
    std::vector<SDL_Rect> hidden_;
    bool clearOutput_ = true;
    // A software target keeps its pixels from frame to frame: only what changed is drawn again.
    bool keepsPixels_ = false;
    FrameDamage damage_;
    std::vector<PixelRect> damaged_;
    std::unordered_set<std::string> refusedObjects_;
    std::vector<std::string> overflowing_;
    // The size each self-fitting text was last drawn at, kept while its words,
    // size and box stay the same, so that it is found once, not every frame.
    struct Fitted {
        std::string text;
        float px = 0, boxW = 0, boxH = 0;
        float fittedPx = 0;
    };
    std::unordered_map<const Text*, Fitted> fitted_;
};

}  // namespace platform::sdl
