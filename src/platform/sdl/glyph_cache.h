#pragma once
// GlyphCache: glyphs of the game font kept in atlas textures, one atlas per
// pixel size and weight, so that text (a rolling number included) is drawn
// from textures made once. Text is drawn at whole pixel sizes, the nearest to
// the size asked for. A size seen for the first time while a nearby atlas
// exists is drawn scaled from that atlas until it has been asked for in two
// frames in a row; so text that grows or shrinks under a tween does not make an
// atlas every frame. The atlases keep their coverage in memory too, so that a
// whole line can be composed into one image with the same layout.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/screen_rotation.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class TtfFonts;

class GlyphCache {
public:
    GlyphCache(SDL_Renderer* renderer, TtfFonts& fonts);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    void BeginFrame();
    /// Width of a line in output pixels at a font size of `px` pixels.
    float Measure(const std::string& utf8, float px, bool bold);
    /// Distance between two lines' tops.
    float LineHeight(float px, bool bold);
    /// The atlas a line at `px` is drawn from in this frame and the scale it is
    /// drawn at (null when none): a size not seen the frame before borrows
    /// another's atlas for a frame. Asking counts as drawing that size.
    const void* DrawnFrom(float px, bool bold, float& scale) { return Choose(px, bold, scale); }
    /// Draws a line whose top-left corner is (x, y) before rotation.
    void DrawLine(const std::string& utf8, float px, bool bold, float x, float y, const uint8_t rgba[4],
                  const ScreenRotation& rotation);

    /// A line's coverage, one byte a pixel, as DrawLine lays it out unrotated.
    struct LineImage {
        int left = 0;  // where the image starts relative to the line's left edge (whole pixels)
        int width = 0, height = 0;
        std::vector<uint8_t> alpha;
    };
    /// Composes a line at the size DrawLine would draw it at; false when that size
    /// would be drawn scaled from another size's atlas, or the line has no ink.
    bool ComposeLine(const std::string& utf8, float px, bool bold, LineImage& out);
    long texturesCreated() const { return texturesCreated_; }

private:
    struct Glyph {
        int page = -1;
        int x = 0, y = 0, w = 0, h = 0;  // place in the page
        int xoff = 0;                    // where the image starts relative to the pen
        int advance = 0;
    };
    struct Atlas {
        int px = 0;
        bool bold = false;
        TTF_Font* font = nullptr;
        int lineSkip = 0;
        int pageSize = 512;
        std::unordered_map<uint32_t, Glyph> glyphs;
        std::vector<SDL_Texture*> pages;
        std::vector<std::vector<uint8_t>> coverage;  // each page's alpha
        int penX = 0, penY = 0, rowH = 0;
    };
    using Key = std::pair<int, bool>;
    /// The atlas to draw a size from and the scale to apply; null when the font is missing.
    Atlas* Choose(float px, bool bold, float& scale);
    const Glyph& GlyphOf(Atlas& atlas, uint32_t codepoint);
    bool AddPage(Atlas& atlas);

    SDL_Renderer* renderer_;
    TtfFonts& fonts_;
    std::map<Key, Atlas> atlases_;
    std::vector<Key> askedThisFrame_, askedLastFrame_;
    std::vector<std::vector<SDL_Vertex>> perPage_;  // vertices of rotated glyphs, by page
    long texturesCreated_ = 0;
};

}  // namespace platform::sdl
