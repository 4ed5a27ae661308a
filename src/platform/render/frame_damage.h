#pragma once
// FrameDamage: what a frame must draw again on a target that keeps its pixels
// from the frame before. Each frame lists what it draws, each thing as a
// signature of everything that decides its pixels (its place in the drawing
// order included) and the output rectangle it may touch; what the two frames
// do not share, drawn in one and not in the other, has changed, and the
// rectangles of those things, old and new, are all that must be drawn again
// (with everything that lies in them, in order). A change of the frame's
// layout (the output size, the cameras' views and backgrounds), the first
// frame and a frame with much changed are drawn whole.
#include <cstdint>
#include <vector>

#include "platform/render/alpha_regions.h"

namespace platform {

class FrameDamage {
public:
    struct Drawn {
        uint64_t signature;
        PixelRect bounds;
    };

    /// Takes this frame's drawing; true with `damage` set to the rectangles to
    /// draw again (none when nothing changed), false when it must be drawn whole.
    bool Update(uint64_t layout, std::vector<Drawn> drawn, const PixelRect& output, std::vector<PixelRect>& damage);
    /// The target's pixels are lost (or were never drawn): the next frame is drawn whole.
    void Forget() { known_ = false; }

private:
    bool known_ = false;
    uint64_t layout_ = 0;
    std::vector<Drawn> last_;  // sorted by signature
};

}  // namespace platform
