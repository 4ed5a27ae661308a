// A picture scaled by our own code gives the pixels SDL's software renderer
// gives when it copies or blends a texture of it scaled.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "platform/sdl/scaled_copy.h"
#include "support/argb_surface.h"

namespace {

using platform::sdl::ScaledCopy;

// Target size used unless a test passes its own; the blending test also compares destination edges
// with these values.
constexpr int kW = 120, kH = 80;

struct Surface : testing_support::ArgbSurface {
    Surface(int width = kW, int height = kH, uint32_t format = SDL_PIXELFORMAT_ARGB8888) : ArgbSurface(width, height, format) {}
};

// ARGB pixels, row by row without padding: pixel (x, y) is pixels[y * w + x].
struct Picture {
    int w, h;
    std::vector<uint32_t> pixels;
};

// Random colours, a third of them transparent, a third opaque, a third in between.
Picture RandomPicture(int w, int h, uint32_t seed) {
    // The standard fixes the output of mt19937 for a given seed, so a failing pixel can be
    // reproduced.
    std::mt19937 rng(seed);
    Picture p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (uint32_t& px : p.pixels) {
        const uint32_t kind = rng() % 3, a = kind == 0 ? 0 : kind == 1 ? 255 : rng() & 255;
        // Transparent pixels keep a random colour too, so an unblended copy that drops or changes
        // it is noticed.
        px = a << 24 | (static_cast<uint32_t>(rng()) & 0xFFFFFF);
    }
    return p;
}

// SDL's own scaled copy of `p`.
void SdlCopy(Surface& target, const Picture& p, const SDL_Rect& from, const SDL_FRect& to, const SDL_Rect& clip, bool blend) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.s);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
    // The pitch is in bytes, four to a pixel: 244 for a picture 61 wide.
    SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.w * 4);
    SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(r, &clip);
    SDL_RenderCopyF(r, t, &from, &to);
    // SDL may queue draws, so the flush makes sure the pixels are in the surface before the
    // texture goes.
    SDL_RenderFlush(r);
    // Destroying the renderer also frees its textures, so the texture has to go first.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
}

// Draws the same picture through both paths and compares the whole target, so a pixel written
// outside the clip fails too. drawnByUs is the expected result of Draw; when Draw declines, as
// expected, no pixels are compared. A failed ASSERT leaves only this helper, so the caller's
// remaining cases still run.
void ExpectSameAsSdl(const Picture& p, const SDL_Rect& from, const SDL_FRect& to, const SDL_Rect& clip, bool blend,
                     bool drawnByUs, int w = kW, int h = kH) {
    Surface ours(w, h), sdls(w, h);
    // Both targets need the same starting pixels, since blending reads them and untouched ones are
    // compared as well.
    ours.Fill(7);
    sdls.Fill(7);
    ScaledCopy copy(ours.s);
    const bool drew = copy.Draw({p.pixels.data(), p.w, p.h}, from, to, clip, blend);
    ASSERT_EQ(drew, drawnByUs);
    if (!drew) return;
    SdlCopy(sdls, p, from, to, clip, blend);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(ours.At(x, y), sdls.At(x, y)) << "at " << x << "," << y;
}

// from is in picture pixels; to and clip are in target pixels, and only to may hold fractions.
struct Case {
    const char* what;
    SDL_Rect from;
    SDL_FRect to;
    SDL_Rect clip;
};

const Case kCases[] = {
    {"scaled up a little, within the target", {0, 0, 61, 37}, {20.6f, 10.3f, 62.7f, 37.9f}, {0, 0, kW, kH}},
    {"scaled up twice over, clipped", {0, 0, 61, 37}, {3.2f, 4.8f, 110.5f, 70.4f}, {17, 9, 53, 41}},
    {"scaled down, clipped on every side", {0, 0, 61, 37}, {10.9f, 7.1f, 47.3f, 30.6f}, {15, 12, 30, 19}},
    {"one axis up, the other down", {0, 0, 61, 37}, {1.5f, 40.2f, 90.4f, 20.7f}, {0, 0, kW, kH}},
    {"part of the picture", {7, 5, 30, 20}, {30.3f, 20.8f, 41.6f, 25.1f}, {0, 0, kW, kH}},
    {"clip wholly beside it", {0, 0, 61, 37}, {2.5f, 2.5f, 40.2f, 30.3f}, {60, 50, 20, 20}},
    {"reaching past the left and top", {0, 0, 61, 37}, {-9.7f, -4.2f, 70.9f, 45.6f}, {0, 0, kW, kH}},
    // The breathing lobby background: a little larger than the target on every side, drawn in a damaged part.
    {"past every edge, clipped", {0, 0, 61, 37}, {-1.6f, -0.9f, 123.8f, 82.5f}, {11, 23, 70, 31}},
};

TEST(ScaledCopyTest, CopiesAsSdlDoes) {
    const Picture p = RandomPicture(61, 37, 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A plain copy must be drawn by our code in every case, even where the destination passes
        // the target's edges.
        ExpectSameAsSdl(p, c.from, c.to, c.clip, false, true);
    }
}

TEST(ScaledCopyTest, BlendsAsSdlDoesAndLeavesToItWhatReachesPastTheTarget) {
    const Picture p = RandomPicture(61, 37, 2);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The whole destination counts here, not its clipped part. The first case ends at 20.6 +
        // 62.7 = 83.3, inside 120; the last starts at -1.6, so Draw must decline it although its
        // clip lies inside the target.
        const bool within = c.to.x >= 0 && c.to.y >= 0 && c.to.x + c.to.w <= kW && c.to.y + c.to.h <= kH;
        ExpectSameAsSdl(p, c.from, c.to, c.clip, true, within);
    }
}

TEST(ScaledCopyTest, BlendsEveryColourAtEveryAlphaAsSdlDoes) {
    // Column x of row y: colour channels from x, alpha y (two pictures cover every alpha),
    // each drawn once, over varied pixels (one column more than the picture: a repeat, so it is scaled).
    for (uint32_t half = 0; half < 2; ++half) {
        Picture p{256, 128, std::vector<uint32_t>(256 * 128)};
        // The first picture holds alphas 0 to 127, the second 128 to 255. The offsets give the
        // channels different values in a column: x = 200 has red 200, green 285 & 255 = 29 and
        // blue 370 & 255 = 114.
        for (uint32_t y = 0; y < 128; ++y)
            for (uint32_t x = 0; x < 256; ++x)
                p.pixels[y * 256 + x] = (y + 128 * half) << 24 | x << 16 | ((x + 85) & 255) << 8 | ((x + 170) & 255);
        ExpectSameAsSdl(p, {0, 0, 256, 128}, {0, 0, 257, 128}, {0, 0, 257, 128}, true, true, 257, 128);
    }
}

TEST(ScaledCopyTest, ACopyLeavesOutWhatIsHiddenAndDrawsTheRestAsSdlDoes) {
    const Picture p = RandomPicture(61, 37, 5);
    // Overlapping, touching an edge, and reaching past the drawn area.
    const SDL_Rect hidden[] = {{10, 10, 30, 20}, {30, 25, 50, 15}, {0, 60, 200, 5}, {100, 0, 40, 90}};
    // under is never drawn on, so it keeps the pixels that hidden areas of ours must still show.
    Surface ours, sdls, under;
    ours.Fill(8);
    sdls.Fill(8);
    under.Fill(8);
    const SDL_FRect to{-1.6f, -0.9f, 123.8f, 82.5f};
    ASSERT_TRUE(ScaledCopy(ours.s).Draw({p.pixels.data(), p.w, p.h}, {0, 0, p.w, p.h}, to, {0, 0, kW, kH}, false, hidden));
    // SDL draws the full picture here; the hidden areas are left out only in the comparison below.
    SdlCopy(sdls, p, {0, 0, p.w, p.h}, to, {0, 0, kW, kH}, false);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const SDL_Point at{x, y};
            // The right and bottom edges are exclusive: the first rectangle covers columns 10 to
            // 39 and rows 10 to 29.
            const bool inHidden = std::any_of(std::begin(hidden), std::end(hidden), [&](const SDL_Rect& h) { return SDL_PointInRect(&at, &h); });
            ASSERT_EQ(ours.At(x, y), inHidden ? under.At(x, y) : sdls.At(x, y)) << "at " << x << "," << y;
        }
}

TEST(ScaledCopyTest, LeavesToSdlWhatIsNotScaledOrNotArgb) {
    const Picture p = RandomPicture(61, 37, 4);
    Surface argb;
    ScaledCopy copy(argb.s);
    // The destination size counts with its fractions cut off: 61.9 by 37.2 becomes 61 by 37, the
    // source's own size, whereas rounding would give 62 and a scaled draw.
    EXPECT_FALSE(copy.Draw({p.pixels.data(), 61, 37}, {0, 0, 61, 37}, {5.5f, 5.5f, 61.9f, 37.2f}, {0, 0, kW, kH}, false));
    EXPECT_FALSE(copy.Draw({p.pixels.data(), 61, 37}, {0, 0, 62, 37}, {5, 5, 62, 37}, {0, 0, kW, kH}, false));
    Surface abgr(kW, kH, SDL_PIXELFORMAT_ABGR8888);
    // 61 by 37 to 70 by 40 is really scaled and lies within the target, which leaves the pixel
    // format as the reason to decline.
    EXPECT_FALSE(ScaledCopy(abgr.s).Draw({p.pixels.data(), 61, 37}, {0, 0, 61, 37}, {5, 5, 70, 40}, {0, 0, kW, kH}, false));
}

}  // namespace
#endif
