#pragma once
// TextureFormats: the pixel formats to make textures in for a render target,
// chosen to match its layout, so that SDL's software renderer copies and
// blends them without converting each pixel. Opaque textures may drop alpha
// when the target has none.
#include <SDL2/SDL_pixels.h>

#include <cstdint>

namespace platform::sdl {

struct TextureFormats {
    uint32_t opaque = SDL_PIXELFORMAT_ARGB8888;
    uint32_t alpha = SDL_PIXELFORMAT_ARGB8888;

    static TextureFormats For(uint32_t target) {
        switch (target) {
            case SDL_PIXELFORMAT_ARGB8888:
            case SDL_PIXELFORMAT_ABGR8888:
            case SDL_PIXELFORMAT_RGBA8888:
            case SDL_PIXELFORMAT_BGRA8888: return {target, target};
            case SDL_PIXELFORMAT_RGB888: return {target, SDL_PIXELFORMAT_ARGB8888};
            case SDL_PIXELFORMAT_BGR888: return {target, SDL_PIXELFORMAT_ABGR8888};
            default: return {};
        }
    }
};

}  // namespace platform::sdl
