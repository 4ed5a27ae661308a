#pragma once
// AlphaRegions: a pixmap split, tile by tile, into rectangles by opacity:
// fully opaque ones, which a renderer may copy without blending, and partly
// transparent ones, which it blends. Fully transparent tiles are left out, as
// drawing them changes nothing. Neighbouring tiles of one kind join along a
// row of tiles, and equal runs in consecutive rows join into one rectangle, so
// a framed panel becomes a handful of rectangles.
#include <vector>

#include "platform/render/pixmap.h"

namespace platform {

/// A rectangle of pixels: origin top-left, size in pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    long area() const { return static_cast<long>(w) * h; }
    constexpr bool operator==(const PixelRect&) const = default;
};

class AlphaRegions {
public:
    struct Region {
        PixelRect rect;
        bool opaque = false;
    };

    AlphaRegions() = default;
    /// Splits `pixels` with square tiles of `tile` pixels (the last row and column may be smaller).
    AlphaRegions(const Pixmap& pixels, int tile);

    /// Disjoint rectangles covering every pixel that is not fully transparent, in row order.
    const std::vector<Region>& regions() const { return regions_; }
    /// True when every pixel of the pixmap is opaque.
    bool opaque() const { return opaque_; }
    /// The largest opaque rectangle (empty when no tile is opaque).
    const PixelRect& largestOpaque() const { return largestOpaque_; }

private:
    std::vector<Region> regions_;
    PixelRect largestOpaque_;
    bool opaque_ = false;
};

}  // namespace platform
