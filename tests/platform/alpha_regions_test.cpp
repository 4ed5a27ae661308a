// A pixmap split by opacity: the rectangles are disjoint, hold every pixel
// with ink, are opaque where they say so, skip empty tiles and join up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/render/alpha_regions.h"

namespace {

using platform::AlphaRegions;
using platform::PixelRect;
using platform::Pixmap;

Pixmap Make(int w, int h, const std::function<int(int, int)>& alpha) {
    Pixmap p;
    p.width = w, p.height = h;
    p.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<uint8_t>(alpha(x, y));
    return p;
}

bool Inside(const PixelRect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// Every pixel with ink lies in exactly one region, and opaque regions hold only opaque pixels.
void ExpectSound(const Pixmap& p, const AlphaRegions& regions) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint8_t a = p.At(x, y)[3];
            int holders = 0;
            for (const auto& r : regions.regions()) {
                if (!Inside(r.rect, x, y)) continue;
                ++holders;
                if (r.opaque) {
                    ASSERT_EQ(a, 255) << "at " << x << "," << y;
                }
            }
            ASSERT_LE(holders, 1) << "at " << x << "," << y;
            if (a != 0) {
                ASSERT_EQ(holders, 1) << "at " << x << "," << y;
            }
        }
    long largest = 0;
    for (const auto& r : regions.regions())
        if (r.opaque) largest = std::max(largest, r.rect.area());
    EXPECT_EQ(regions.largestOpaque().area(), largest);
}

TEST(AlphaRegionsTest, SplitsByOpacityTileByTile) {
    struct Case {
        std::string name;
        int w, h;
        std::function<int(int, int)> alpha;
        size_t regions;
        bool opaque;
        PixelRect largestOpaque;
    };
    const Case cases[] = {
        {"opaque", 100, 70, [](int, int) { return 255; }, 1, true, {0, 0, 100, 70}},
        {"empty", 100, 70, [](int, int) { return 0; }, 0, false, {}},
        // A soft one-pixel edge: a ring of blended tiles round one opaque block.
        {"soft edge", 64, 64,
         [](int x, int y) { return x == 0 || y == 0 || x == 63 || y == 63 ? 128 : 255; }, 5, false, {16, 16, 32, 32}},
        // A frame with an empty window: the window's tiles are left out.
        {"frame", 64, 64, [](int x, int y) { return x >= 16 && x < 48 && y >= 16 && y < 48 ? 0 : 255; }, 4, false,
         {0, 0, 64, 16}},
        // Sizes that are not whole tiles.
        {"ragged", 37, 21, [](int x, int y) { return (x * 7 + y * 3) % 5 == 0 ? 0 : (x > 20 ? 255 : 90); }, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixmap p = Make(c.w, c.h, c.alpha);
        const AlphaRegions regions(p, 16);
        ExpectSound(p, regions);
        if (c.regions) {
            EXPECT_EQ(regions.regions().size(), c.regions);
        }
        EXPECT_EQ(regions.opaque(), c.opaque);
        if (c.largestOpaque.area()) {
            EXPECT_EQ(regions.largestOpaque(), c.largestOpaque);
        }
    }
}

}  // namespace
