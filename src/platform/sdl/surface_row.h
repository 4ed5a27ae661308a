#pragma once
// SurfaceRow: the pixels of row `y` of a 32-bit surface.
#include <SDL2/SDL_surface.h>

#include <cstdint>

namespace platform::sdl {

inline uint32_t* SurfaceRow(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

}  // namespace platform::sdl
