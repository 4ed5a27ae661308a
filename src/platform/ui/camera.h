#pragma once
// Camera: an orthographic view of the world onto (part of) the screen. It
// looks along +z from its position; objects with a larger z are farther away.
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class Camera : public Component {
public:
    float orthographicSize = 5;  // half the view height in world units
    float depth = 0;             // higher depth draws later and is picked first
    unsigned cullingMask = ~0u;  // layers this camera shows
    Color backgroundColor = Color::black();
    bool clearsBackground = true;
    // Normalised viewport rectangle on the screen (origin bottom-left).
    float viewX = 0, viewY = 0, viewW = 1, viewH = 1;

    float aspect() const;
    bool Shows(int layer) const { return (cullingMask >> layer) & 1u; }
    /// World point to viewport (0..1 inside the view, origin bottom-left), z = distance.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// Screen pixels, origin top-left.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    bool ScreenPointInView(float sx, float sy) const;
    /// World-space rectangle this camera shows.
    Rect2 ViewRect() const;
};

}  // namespace platform
