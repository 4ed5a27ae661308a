/*
 * Drives a short-lived coin. Start picks a random heading and sway phase and schedules the
 * object's destruction; Update then moves the coin and lets KeepWithinScreen turn it back at the
 * padded screen edges.
 */
#include "lobby/flying_coin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"

namespace game {

void FlyingCoin::Start() {
    platform::World& world = platform::World::Current();
    if (platform::GameObject* cam = world.FindWithTag("MainCamera")) mainCamera = cam->GetComponent<platform::Camera>();
    platform::Random& random = world.random();
    const float a = random.Range(-1.0f, 1.0f), b = random.Range(-1.0f, 1.0f);
    const float length = std::hypot(a, b);
    // Scales the heading to length 1 so that moveSpeed alone sets the pace: (0.3, 0.4) has length
    // 0.5 and becomes (0.6, 0.8). A near-zero pair can't be divided safely and gives no heading,
    // leaving only the sway.
    direction = length > 1e-5f ? platform::Vector3{a / length, b / length, 0} : platform::Vector3{};
    swayOffset = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    platform::Destroy(gameObject(), lifetime);
}

void FlyingCoin::Update() {
    platform::Transform* t = transform();
    const float dt = platform::Time::deltaTime();
    platform::Vector3 p = t->position() + direction * (moveSpeed * dt);
    // The sway is a sideways speed scaled by dt, and does not alter `direction`.
    p.x += swayAmount * std::sin(static_cast<float>(platform::Time::time()) * swaySpeed + swayOffset) * dt;
    t->SetPosition(p);
    KeepWithinScreen();
}

void FlyingCoin::KeepWithinScreen() {
    // Without a camera the coin moves on unbounded.
    if (!mainCamera) return;
    platform::Transform* t = transform();
    platform::Vector3 v = mainCamera->WorldToViewportPoint(t->position());
    const float lo = bouncePadding, hi = 1 - bouncePadding;
    const bool outX = v.x < lo || v.x > hi, outY = v.y < lo || v.y > hi;
    if (outX) {
        direction.x = -direction.x;
        if (outY) direction.y = -direction.y;
    } else if (outY) {
        direction.y = -direction.y;
    } else {
        return;
    }
    // Puts the coin back on the border after the flip; if it were still outside on the next frame,
    // the heading would flip again, outwards. With a padding of 0.05, an x of 0.97 is pulled back
    // to 0.95.
    v.x = std::clamp(v.x, lo, hi);
    v.y = std::clamp(v.y, lo, hi);
    const platform::Vector3 w = mainCamera->ViewportToWorldPoint(v);
    // Takes only x and y from the camera, so the coin keeps its own depth.
    t->SetPosition({w.x, w.y, t->position().z});
}

}  // namespace game
