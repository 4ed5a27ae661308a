/*
 * Sets the scale from a sine of the game time, by default between 0.98 and 1.02 of the original
 * about every 3.14 seconds.
 */
#include "lobby/breathing_background.h"

#include <cmath>

#include "platform/scene/transform.h"
#include "platform/time/frame_time.h"

namespace game {

void BreathingBackground::Start() { originalScale = transform()->localScale(); }

void BreathingBackground::Update() {
    const float k = 1 + scaleIntensity * std::sin(static_cast<float>(platform::Time::time()) * speed);
    // Scaling from originalScale keeps the frames from compounding.
    transform()->SetLocalScale(originalScale * k);
}

}  // namespace game
