#pragma once
// BreathingBackground: scales its object gently up and down about the scale
// it started with.
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace game {

class BreathingBackground : public platform::Component {
public:
    float scaleIntensity = 0.02f;
    float speed = 2;
    platform::Vector3 originalScale = platform::Vector3::one();

    void Start() override;
    void Update() override;
};

}  // namespace game
