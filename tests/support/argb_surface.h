#pragma once
// ArgbSurface: a 32-bit SDL surface for tests that draw into one and compare
// its pixels, filled with random pixels on request.
#ifdef SLOTS_HAVE_SDL
#include <SDL2/SDL.h>

#include <cstdint>
#include <random>

namespace testing_support {

struct ArgbSurface {
    int w, h;
    SDL_Surface* s;
    ArgbSurface(int width, int height, uint32_t format = SDL_PIXELFORMAT_ARGB8888)
        : w(width), h(height), s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)) {}
    ~ArgbSurface() { SDL_FreeSurface(s); }
    ArgbSurface(const ArgbSurface&) = delete;
    ArgbSurface& operator=(const ArgbSurface&) = delete;
    uint32_t& At(int x, int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x]; }
    void Fill(uint32_t seed) {
        std::mt19937 rng(seed);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) At(x, y) = static_cast<uint32_t>(rng());
    }
};

}  // namespace testing_support
#endif
