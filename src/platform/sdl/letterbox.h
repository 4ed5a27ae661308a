#pragma once
// Letterbox: where the game's logical screen (1200 × 800 by default) sits in
// a window or image of any size: scaled uniformly to fit, centred, with bars
// on the sides that do not match the 3:2 shape.
#include <algorithm>

namespace platform::sdl {

struct Letterbox {
    int logicalW = 1200, logicalH = 800;
    float scale = 1, offX = 0, offY = 0;

    static Letterbox Fit(int logicalW, int logicalH, int outputW, int outputH) {
        Letterbox b;
        b.logicalW = std::max(1, logicalW);
        b.logicalH = std::max(1, logicalH);
        b.scale = std::min(static_cast<float>(outputW) / b.logicalW, static_cast<float>(outputH) / b.logicalH);
        if (b.scale <= 0) b.scale = 1;
        b.offX = (outputW - b.logicalW * b.scale) / 2;
        b.offY = (outputH - b.logicalH * b.scale) / 2;
        return b;
    }
    float ToOutputX(float x) const { return offX + x * scale; }
    float ToOutputY(float y) const { return offY + y * scale; }
    float ToLogicalX(float x) const { return (x - offX) / scale; }
    float ToLogicalY(float y) const { return (y - offY) / scale; }
};

}  // namespace platform::sdl
