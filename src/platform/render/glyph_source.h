#pragma once
// GlyphSource: turns a line of text into a coverage mask, for the pictures
// that contain text. The desktop renderer implements it with the game font.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// One byte of coverage (0 = empty, 255 = full) per pixel, row-major.
struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    /// Renders `utf8` as one line at a font size of `pixelSize`; false when nothing can be drawn.
    virtual bool RenderLine(const std::string& utf8, int pixelSize, bool bold, Coverage& out) = 0;
};

}  // namespace platform
