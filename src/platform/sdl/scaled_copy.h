#pragma once
// ScaledCopy: draws a picture scaled into a rectangle of a 32-bit ARGB
// surface, each pixel taken from the nearest picture pixel and copied (a
// picture drawn without blending) or blended over the surface, exactly as SDL's
// software renderer draws a scaled texture copy, but straight into the
// surface's pixels: no intermediate image, whole runs of pixels copied at once,
// blends four pixels at a time. Before its first draw of each kind it draws a
// few probe cases both ways and draws only when every pixel agrees, so the
// picture is always SDL's own, whatever version of SDL is in use.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SDL_Surface;

namespace platform::sdl {

class ScaledCopy {
public:
    /// Draws into `target` (not owned), which must stay alive; any other format than ARGB8888 draws nothing.
    explicit ScaledCopy(SDL_Surface* target);

    /// ARGB8888 pixels, rows packed.
    struct Source {
        const uint32_t* pixels = nullptr;
        int width = 0, height = 0;
    };
    /// Draws `from` of `source` into `to` within `clip`, as SDL_RenderCopyF would with an
    /// untinted texture of those pixels in blend mode NONE (`blend` false) or BLEND.
    /// False, having drawn nothing, where it cannot draw what SDL would: SDL must draw it.
    /// A copy leaves out the target pixels in `hidden` (what is painted over later anyway).
    bool Draw(const Source& source, const SDL_Rect& from, const SDL_FRect& to, const SDL_Rect& clip, bool blend,
              std::span<const SDL_Rect> hidden = {});

private:
    // Which source pixel each drawn target pixel takes: column X of the target
    // takes source column srcX + ((inc / 2 + (X - originX) · inc) >> 16), rows alike.
    struct Axis {
        int begin = 0, end = 0;  // target pixels drawn
        int origin = 0, src = 0;
        uint32_t inc = 0;
        int At(int t) const {
            return src + static_cast<int>((inc / 2 + static_cast<uint64_t>(t - origin) * inc) >> 16);
        }
    };
    bool Map(const Source& source, const SDL_Rect& from, const SDL_FRect& to, const SDL_Rect& clip, bool blend,
             Axis& x, Axis& y) const;
    void Copy(const Source& source, const Axis& x, const Axis& y, std::span<const SDL_Rect> hidden);
    // Copies the rows [y0, y1) of the columns in `spans_`.
    void CopyRows(const Source& source, const Axis& x, const Axis& y, int y0, int y1);
    void Blend(const Source& source, const Axis& x, const Axis& y);
    bool Probe(bool blend);

    SDL_Surface* target_;
    bool argb_ = false;
    std::optional<bool> agrees_[2];  // by `blend`, once probed
    std::vector<int> columns_;
    struct Run {
        int x, src, length;
    };
    std::vector<Run> runs_;
    std::vector<SDL_Rect> spans_;  // as x and w: the columns a band of rows draws
    std::vector<int> edges_;
};

}  // namespace platform::sdl
