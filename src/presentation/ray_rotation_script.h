#pragma once
// RayRotationScript: keeps a ray graphic turning about its own z axis.
#include "platform/scene/component.h"

namespace game {

class RayRotationScript : public platform::Component {
public:
    /// Degrees per second.
    float speed = 150;

    void FixedUpdate() override;
};

}  // namespace game
