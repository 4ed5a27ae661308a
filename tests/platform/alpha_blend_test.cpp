// A picture blended by our own code by its pixels' own alpha gives the pixels
// SDL's software renderer gives when it blends a texture of it at its own size.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/alpha_blend.h"
#include "support/argb_surface.h"

namespace {

using platform::sdl::AlphaBlend;
using testing_support::ArgbSurface;

constexpr int kW = 97, kH = 31;

TEST(AlphaBlendTest, BlendsAsSdlDoesWithinItsRectOnly) {
    // Runs of transparent, opaque and mixed pixels, so that whole groups of each are met.
    constexpr int kPw = 60, kPh = 40;
    std::mt19937 rng(5);
    std::vector<uint32_t> picture(kPw * kPh);
    for (size_t i = 0; i < picture.size(); ++i) {
        const size_t kind = (i / 9) % 3;
        const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : rng() & 255;
        picture[i] = a << 24 | (static_cast<uint32_t>(rng()) & 0xFFFFFF);
    }
    ArgbSurface ours(kW, kH), sdls(kW, kH);
    ours.Fill(6);
    sdls.Fill(6);
    const SDL_Rect rect{-5, 3, kPw, kPh};  // reaches past the left and bottom edges
    AlphaBlend blend(ours.s);
    ASSERT_TRUE(blend.Accepts());
    const SDL_Rect clip{0, 0, 60, 25};  // and past the clip on the right and below
    blend.Blend(picture.data(), kPw, rect, clip);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdls.s);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPw, kPh);
    SDL_UpdateTexture(t, nullptr, picture.data(), kPw * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r, &clip);
    SDL_RenderCopy(r, t, nullptr, &rect);
    SDL_RenderFlush(r);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(ours.At(x, y), sdls.At(x, y)) << "at " << x << "," << y;
}

TEST(AlphaBlendTest, AcceptsNothingForOtherFormats) {
    ArgbSurface abgr(kW, kH, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(AlphaBlend(abgr.s).Accepts());
}

}  // namespace
#endif
