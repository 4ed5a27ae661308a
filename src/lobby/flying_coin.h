#pragma once
// FlyingCoin: a decorative coin that drifts in a random direction with a
// sideways sway, bounces off the edges of the screen (kept `bouncePadding`
// inside) and is gone after `lifetime` seconds.
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/camera.h"

namespace game {

class FlyingCoin : public platform::Component {
public:
    float moveSpeed = 1.5f;
    float swayAmount = 1;
    float swaySpeed = 2;
    /// Fraction of the viewport kept free at each edge.
    float bouncePadding = 0.05f;
    float lifetime = 8;
    platform::Vector3 direction;
    /// Radians.
    float swayOffset = 0;
    platform::Ref<platform::Camera> mainCamera;

    void Start() override;
    void Update() override;

private:
    void KeepWithinScreen();
};

}  // namespace game
