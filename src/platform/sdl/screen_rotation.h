#pragma once
// ScreenRotation: turns points about a centre in output pixels (y down) by a
// world angle (degrees, counter-clockwise positive as the scene sees it).
#include <cmath>

namespace platform::sdl {

struct ScreenRotation {
    float cx = 0, cy = 0, c = 1, s = 0;

    static ScreenRotation About(float cx, float cy, float worldDegrees) {
        const float a = -worldDegrees * 3.14159265358979f / 180.0f;
        return {cx, cy, std::cos(a), std::sin(a)};
    }
    bool none() const { return std::fabs(s) < 1e-4f && c > 0; }
    void Apply(float x, float y, float& ox, float& oy) const {
        const float dx = x - cx, dy = y - cy;
        ox = cx + dx * c - dy * s;
        oy = cy + dx * s + dy * c;
    }
};

}  // namespace platform::sdl
