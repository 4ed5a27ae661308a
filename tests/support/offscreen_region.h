#pragma once
// The mean colour of a rectangle of an offscreen frame, for tests that compare
// regions of what was drawn with a tolerance rather than images byte for byte.
#include <cmath>

#include "platform/sdl/sdl_offscreen.h"

namespace testing_support {

/// Mean colour, 0..255 per channel.
struct Mean {
    double r = 0, g = 0, b = 0;
    double Distance(const Mean& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

/// Mean colour of the pixels x0 <= x < x1, y0 <= y < y1.
inline Mean RegionMean(const platform::sdl::SdlOffscreen& img, int x0, int y0, int x1, int y1) {
    Mean m;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            auto p = img.Pixel(x, y);
            m.r += p.r, m.g += p.g, m.b += p.b;
        }
    if (n > 0) m.r /= n, m.g /= n, m.b /= n;
    return m;
}

}  // namespace testing_support
