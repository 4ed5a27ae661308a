#pragma once
// PictureRasterizer: draws a Picture into a Pixmap of a given pixel size with
// anti-aliased edges (coverage from each shape's signed distance). Text shapes
// need a GlyphSource; without one they are left out.
#include "platform/render/glyph_source.h"
#include "platform/render/picture.h"
#include "platform/render/pixmap.h"

namespace platform {

class PictureRasterizer {
public:
    explicit PictureRasterizer(GlyphSource* glyphs = nullptr) : glyphs_(glyphs) {}
    Pixmap Rasterize(const Picture& picture, int width, int height) const;

private:
    GlyphSource* glyphs_;
};

}  // namespace platform
