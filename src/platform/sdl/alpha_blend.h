#pragma once
// AlphaBlend: blends a picture over a rectangle of a 32-bit ARGB surface by
// each of its pixels' own alpha, as SDL's software renderer blends an untinted
// texture drawn at its own size, but four pixels at a time, skipping wholly
// transparent groups and copying wholly opaque ones. Before its first blend it
// draws a probe image both ways and blends only when every pixel agrees, so the
// result is always SDL's own, whatever blitter SDL picked on this machine.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <optional>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform::sdl {

class AlphaBlend {
public:
    /// Blends into `target` (not owned), which must stay alive; any other format than ARGB8888 blends nothing.
    explicit AlphaBlend(SDL_Surface* target);

    /// True when this class blends as SDL's copy with alpha blending of an ARGB8888 texture does.
    bool Accepts();
    /// Blends the ARGB8888 `pixels` (rows `pitch` pixels apart) over `rect` of the target,
    /// the first pixel at its top left, within `clip` and the target.
    void Blend(const uint32_t* pixels, int pitch, const SDL_Rect& rect, const SDL_Rect& clip);
    /// Draws what `renderer` (drawing into the target) still holds, so that what is
    /// drawn straight into the target next goes over it, and gives its clip.
    static SDL_Rect Clip(SDL_Renderer* renderer);

private:
    bool Probe();

    SDL_Surface* target_;
    bool argb_ = false;
    std::optional<bool> agrees_;
};

}  // namespace platform::sdl
