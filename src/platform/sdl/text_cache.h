#pragma once
// TextCache: how each text on screen is laid out (its lines and their widths),
// kept while the text stays the same. A text that has stayed the same, words,
// size and colour, for several frames in a row also gets one texture per line,
// drawn in its colour: a single copy instead of one copy per glyph. A text that
// keeps changing (a rolling number, a fade) is drawn glyph by glyph from the
// glyph cache and makes no textures. With an AlphaBlend for a software target,
// the lines' pixels are kept too and blended straight into it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/glyph_cache.h"
#include "platform/sdl/screen_rotation.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_PixelFormat;

namespace platform {
class Text;
}

namespace platform::sdl {

class AlphaBlend;

class TextCache {
public:
    /// `blend` (not owned, may be null) blends into the target `renderer` draws into.
    TextCache(SDL_Renderer* renderer, GlyphCache& glyphs, uint32_t textureFormat, AlphaBlend* blend = nullptr);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Style {
        float px = 0;  // font size in output pixels
        bool bold = false;
        float boxW = 0, boxH = 0;  // the text's box in output pixels
        uint8_t rgba[4] = {0, 0, 0, 0};
        constexpr bool operator==(const Style&) const = default;
    };
    struct Line {
        std::string text;
        float width = 0;
        SDL_Texture* texture = nullptr;  // the line in its colour, once the text holds still
        int left = 0, textureW = 0, textureH = 0;
        std::vector<uint32_t> pixels;  // the texture's, kept for a blend of our own
        bool composed = false;  // a texture was tried for
    };
    struct Layout {
        Style style;
        std::vector<Line> lines;
        float lineHeight = 0;
        bool still = false;  // unchanged long enough for its lines to get textures when drawn
    };

    void BeginFrame();
    /// The lines of a text drawn by `owner` this frame: split at line breaks and,
    /// when the box has room for several lines, at spaces where a line would
    /// overflow it. Valid until the next BeginFrame.
    Layout& Lay(const Text* owner, const std::string& text, const Style& style);
    /// Draws a line of a layout from Lay, its top-left corner at (x, y) before rotation.
    void DrawLine(const Layout& layout, Line& line, float x, float y, const ScreenRotation& rotation);
    long texturesCreated() const { return texturesCreated_; }

private:
    struct Slot {
        std::string text;
        Layout layout;
        uint64_t lastFrame = 0;
        int stillFrames = 0;
    };
    void Split(Slot& slot);
    void MakeTexture(const Style& style, Line& line);
    static void Release(Layout& layout);

    SDL_Renderer* renderer_;
    GlyphCache& glyphs_;
    AlphaBlend* blend_;
    uint32_t format_;
    SDL_PixelFormat* pixelFormat_;  // the layout of format_
    std::unordered_map<const Text*, Slot> slots_;
    GlyphCache::LineImage image_;
    std::vector<uint32_t> pixels_;
    uint64_t frame_ = 0;
    long texturesCreated_ = 0;
};

}  // namespace platform::sdl
