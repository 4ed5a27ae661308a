#pragma once
// BoxCollider: a box-shaped pick area (and, as a trigger, a contact shape).
// Its size is in the object's local units; it follows position, rotation and scale.
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    /// A trigger reports contacts with other triggers instead of being a pick area only.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool value);

    /// World-space centre, half extents (scaled) and rotation about z in degrees.
    struct Box {
        float cx, cy, hx, hy, angle, z;
    };
    Box WorldBox() const;
    bool ContainsWorldPoint(float x, float y) const;
    bool Overlaps(const BoxCollider& other) const;
    void Awake() override;
    void OnDestroy() override;

private:
    bool isTrigger_ = false;
    bool registered_ = false;
};

}  // namespace platform
