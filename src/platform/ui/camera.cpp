/*
 * Converts points between world, viewport and screen space, with the viewport as the middle step
 * in both directions. Everything rests on the view rectangle, computed afresh from the position,
 * orthographic size and screen size.
 */
#include "platform/ui/camera.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

float Camera::aspect() const {
    World& w = World::Current();
    float h = static_cast<float>(w.screenHeight()) * viewH;
    // A view without height gives 1 instead of dividing by zero. On an 800 by 400 screen, a full
    // view gives 2 and one of half width gives 1.
    return h <= 0 ? 1.0f : static_cast<float>(w.screenWidth()) * viewW / h;
}

Rect2 Camera::ViewRect() const {
    Vector3 p = transform()->position();
    return {p.x, p.y, 2 * orthographicSize * aspect(), 2 * orthographicSize};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Rect2 r = ViewRect();
    Vector3 p = transform()->position();
    return {(world.x - (r.cx - r.w / 2)) / r.w, (world.y - (r.cy - r.h / 2)) / r.h, world.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Rect2 r = ViewRect();
    Vector3 p = transform()->position();
    return {r.cx - r.w / 2 + v.x * r.w, r.cy - r.h / 2 + v.y * r.h, p.z + v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    World& w = World::Current();
    Vector3 v = WorldToViewportPoint(world);
    float sw = static_cast<float>(w.screenWidth()), sh = static_cast<float>(w.screenHeight());
    // Viewport y grows upward and screen y downward, hence the flip. With viewX and viewW at 0.5
    // on an 800 pixel wide screen, viewport x 0.5 lands on pixel 600.
    return {(viewX + v.x * viewW) * sw, (1 - (viewY + v.y * viewH)) * sh, v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    World& w = World::Current();
    float sw = static_cast<float>(w.screenWidth()), sh = static_cast<float>(w.screenHeight());
    // Undoes WorldToScreenPoint step by step, so the two must change together.
    float vx = (screen.x / sw - viewX) / viewW;
    float vy = ((1 - screen.y / sh) - viewY) / viewH;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

bool Camera::ScreenPointInView(float sx, float sy) const {
    World& w = World::Current();
    float nx = sx / static_cast<float>(w.screenWidth()), ny = 1 - sy / static_cast<float>(w.screenHeight());
    return nx >= viewX && nx <= viewX + viewW && ny >= viewY && ny <= viewY + viewH;
}

}  // namespace platform
