#pragma once
// TtfFonts: the game font (DejaVu Sans, regular and bold, from the system's
// font folder) opened once per pixel size. It also draws text for pictures.
#include <map>
#include <string>
#include <utility>

#include "platform/render/glyph_source.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class TtfFonts : public GlyphSource {
public:
    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    /// The font at a pixel size (1 to 1000), or null when the font file cannot be read.
    TTF_Font* Font(int pixelSize, bool bold);
    bool RenderLine(const std::string& utf8, int pixelSize, bool bold, Coverage& out) override;

    /// Where the font files are looked for: $SLOTS_FONT_DIR, then the Debian folder.
    static std::string FontPath(bool bold);
    /// The font files as they are now (path, size and time of each): other
    /// fonts draw other text pixels.
    static std::string Identity();

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool ready_ = false;
    bool reported_ = false;
};

}  // namespace platform::sdl
