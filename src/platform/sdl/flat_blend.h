#pragma once
// FlatBlend: blends one colour over a rectangle of a 32-bit ARGB surface in a
// single pass of integer arithmetic, as SDL's software renderer would blend a
// texture of that one colour there, but without its per-pixel texture reads.
// Before it blends a colour for the first time it draws it both ways on a
// small probe image and keeps its own way only where every pixel agrees, so
// the result is always SDL's own, whatever blitter SDL picked on this machine.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <unordered_map>

struct SDL_Surface;

namespace platform::sdl {

class FlatBlend {
public:
    /// Blends into `target` (not owned), which must stay alive; any other format than ARGB8888 accepts nothing.
    explicit FlatBlend(SDL_Surface* target);

    /// True when a texture in `format` whose every pixel is `pixel` (in that format)
    /// can be blended by this class with the same result as SDL's copy with alpha blending.
    bool Accepts(uint32_t format, uint32_t pixel);
    /// Blends `pixel` over `rect` of the target (clipped to it).
    void Blend(uint32_t pixel, const SDL_Rect& rect);

    /// The blend of one target pixel `d` under `pixel`.
    static uint32_t Over(uint32_t pixel, uint32_t d) {
        const uint32_t a = pixel >> 24, keep = 255 - a;
        uint32_t out = (255 * a >> 8) + ((d >> 24) * keep >> 8);
        out <<= 24;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t s = (pixel >> shift) & 255, t = (d >> shift) & 255;
            out |= ((s * a >> 8) + (t * keep >> 8)) << shift;
        }
        return out;
    }

private:
    bool Probe(uint32_t pixel) const;

    SDL_Surface* target_;
    bool argb_ = false;
    std::unordered_map<uint32_t, bool> accepted_;
};

}  // namespace platform::sdl
