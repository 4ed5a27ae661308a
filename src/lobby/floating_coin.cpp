/*
 * Moves a coin along a sine wave about the position recorded in Start, which Update needs as its
 * centre.
 */
#include "lobby/floating_coin.h"

#include <cmath>

#include "platform/scene/transform.h"
#include "platform/time/frame_time.h"

namespace game {

void FloatingCoin::Start() { startPosition_ = transform()->position(); }

void FloatingCoin::Update() {
    platform::Transform* t = transform();
    // Height comes from the start position and total time, not from the last frame, so no error
    // builds up; a floatHeight of 0.5 keeps y within 0.5 of the start.
    const float y = startPosition_.y + floatHeight * std::sin(static_cast<float>(platform::Time::time()) * floatSpeed);
    t->SetPosition({startPosition_.x, y, startPosition_.z});
    platform::Vector3 e = t->localEulerAngles();
    // Wraps the angle at a full turn: 359 plus a step of 1.5 becomes 0.5.
    e.y = std::fmod(e.y + rotateSpeed * platform::Time::deltaTime(), 360.0f);
    t->SetLocalEulerAngles(e);
}

}  // namespace game
