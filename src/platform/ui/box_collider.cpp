/*
 * Derives a flat, rotated box from the transform on every query, so nothing needs refreshing when
 * the object moves. Point and overlap tests work on that box in x and y only. The collider
 * registers with the world on waking and keeps the world's trigger count in step with its own
 * flag.
 */
#include "platform/ui/box_collider.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Projects a box onto an axis: half the length of its shadow.
float Radius(const BoxCollider::Box& b, float ax, float ay) {
    float r = b.angle * kDegToRad, c = std::cos(r), s = std::sin(r);
    // Half extents 2 and 1 turned by 90 degrees cast a half shadow of 1 on the x axis.
    return b.hx * std::fabs(c * ax + s * ay) + b.hy * std::fabs(-s * ax + c * ay);
}

}  // namespace

BoxCollider::Box BoxCollider::WorldBox() const {
    Transform* t = transform();
    Vector3 c = t->TransformPoint(center);
    Vector3 s = t->lossyScale();
    // Mirrored objects have negative scale, so the absolute value keeps the half extents from
    // going negative.
    return {c.x, c.y, std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2, t->eulerAngles().z, c.z};
}

bool BoxCollider::ContainsWorldPoint(float x, float y) const {
    Box b = WorldBox();
    // Turning the point back by the box's angle lets it be compared with unrotated half extents;
    // edges count as inside.
    float r = -b.angle * kDegToRad, c = std::cos(r), s = std::sin(r);
    float dx = x - b.cx, dy = y - b.cy;
    float lx = dx * c - dy * s, ly = dx * s + dy * c;
    return std::fabs(lx) <= b.hx && std::fabs(ly) <= b.hy;
}

bool BoxCollider::Overlaps(const BoxCollider& other) const {
    // Separating-axis test of two rectangles in the plane.
    Box a = WorldBox(), b = other.WorldBox();
    float dx = b.cx - a.cx, dy = b.cy - a.cy;
    for (float angle : {a.angle, a.angle + 90, b.angle, b.angle + 90}) {
        float r = angle * kDegToRad, ax = std::cos(r), ay = std::sin(r);
        // One axis with a gap proves the boxes apart. Boxes that just touch overlap.
        if (std::fabs(dx * ax + dy * ay) > Radius(a, ax, ay) + Radius(b, ax, ay)) return false;
    }
    return true;
}

void BoxCollider::SetTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    // Before Awake only the flag changes, as Awake does the counting.
    if (registered_) World::Current().CountTrigger(value ? 1 : -1);
}

void BoxCollider::Awake() {
    registered_ = true;
    World::Current().RegisterCollider(this);
    if (isTrigger_) World::Current().CountTrigger(1);
}

void BoxCollider::OnDestroy() {
    if (!registered_) return;
    registered_ = false;
    World::Current().UnregisterCollider(this);
    if (isTrigger_) World::Current().CountTrigger(-1);
}

}  // namespace platform
