// A flat colour blended by our own code gives the pixels SDL's software
// renderer gives when it blends a texture of that colour.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/flat_blend.h"
#include "support/argb_surface.h"

namespace {

using platform::sdl::FlatBlend;

constexpr int kW = 97, kH = 31;

struct Surface : testing_support::ArgbSurface {
    explicit Surface(uint32_t format = SDL_PIXELFORMAT_ARGB8888) : ArgbSurface(kW, kH, format) {}
};

// SDL's own blend of a texture of `pixel` over `rect`.
void SdlBlend(Surface& target, uint32_t pixel, const SDL_Rect& rect) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.s);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, rect.w, rect.h);
    const std::vector<uint32_t> flat(static_cast<size_t>(rect.w) * rect.h, pixel);
    SDL_UpdateTexture(t, nullptr, flat.data(), rect.w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(r, t, nullptr, &rect);
    SDL_RenderFlush(r);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
}

TEST(FlatBlendTest, BlendsEveryColourAsSdlDoesWithinItsRectOnly) {
    for (uint32_t pixel : {0x9E000000u, 0x01FFFFFFu, 0x80123456u, 0xFEA0B0C0u, 0x40FF0080u}) {
        Surface ours, sdls;
        ours.Fill(pixel);
        sdls.Fill(pixel);
        FlatBlend flat(ours.s);
        ASSERT_TRUE(flat.Accepts(SDL_PIXELFORMAT_ARGB8888, pixel)) << std::hex << pixel;
        flat.Blend(pixel, {-5, 3, 60, 40});  // reaches past the left and bottom edges
        SdlBlend(sdls, pixel, {-5, 3, 60, 40});
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) ASSERT_EQ(ours.At(x, y), sdls.At(x, y)) << std::hex << pixel << " at " << x << "," << y;
    }
}

TEST(FlatBlendTest, AcceptsNothingForOtherFormats) {
    Surface abgr(SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(FlatBlend(abgr.s).Accepts(SDL_PIXELFORMAT_ARGB8888, 0x80000000u));
    Surface argb;
    EXPECT_FALSE(FlatBlend(argb.s).Accepts(SDL_PIXELFORMAT_ABGR8888, 0x80000000u));
}

}  // namespace
#endif
