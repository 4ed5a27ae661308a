#include "presentation/coin_shower.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"
#include "platform/time/frame_time.h"

namespace game {

namespace {
/// A fixed scatter in [0, 1) for coin i and property k, without drawing random numbers.
float Spread(size_t i, float k) {
    const float v = std::sin(static_cast<float>(i) * 12.9898f + k * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}
float StartSpeed(size_t i) { return 1.5f + 2.5f * Spread(i, 2); }
constexpr float kGravity = 9.0f;
}  // namespace

void CoinShower::Start() {
    falls_.clear();
    for (size_t i = 0; i < coins.size(); ++i) {
        falls_.push_back({-width / 2 + width * Spread(i, 1), top, StartSpeed(i), 1.2f * Spread(i, 3), 6.2832f * Spread(i, 4)});
        if (coins[i]) coins[i]->SetActive(false);
    }
}

void CoinShower::Update() {
    const float dt = platform::Time::deltaTime();
    elapsed_ += dt;
    const size_t n = std::min(falls_.size(), coins.size());
    for (size_t i = 0; i < n; ++i) {
        Fall& f = falls_[i];
        if (f.wait > 0) {
            f.wait -= dt;
            continue;
        }
        platform::GameObject* coin = coins[i].get();
        if (!coin) continue;
        if (f.y < bottom) {
            if (elapsed_ >= duration) {
                if (coin->activeSelf()) coin->SetActive(false);
                continue;
            }
            f.y = top;  // in again from the top, with the speed it started with
            f.speed = StartSpeed(i);
        }
        if (!coin->activeSelf()) coin->SetActive(true);
        f.speed += kGravity * dt;
        f.y -= f.speed * dt;
        f.flip += 7.0f * dt;
        platform::Transform* t = coin->transform();
        platform::Vector3 p = t->localPosition();
        t->SetLocalPosition({f.x, f.y, p.z});
        // A flipping coin shows its face narrowing and widening.
        platform::Vector3 s = t->localScale();
        t->SetLocalScale({std::max(0.15f, std::fabs(std::cos(f.flip))), s.y, s.z});
    }
}

}  // namespace game
