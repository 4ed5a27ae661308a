#pragma once
// FloatingCoin: a decorative coin that bobs up and down about where it
// started and turns about the up axis.
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace game {

class FloatingCoin : public platform::Component {
public:
    float floatSpeed = 1.5f;
    float floatHeight = 0.5f;
    /// Degrees per second.
    float rotateSpeed = 90;

    void Start() override;
    void Update() override;

private:
    platform::Vector3 startPosition_;
};

}  // namespace game
