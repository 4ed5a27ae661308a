#include "presentation/win_count_up.h"

#include <algorithm>
#include <cmath>

#include "core/format_thousands.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/ui/sprite_renderer.h"
#include "slots/slot_manager.h"

namespace game {

namespace {

constexpr float kTop = 5.6f, kBottom = -5.6f, kShowerAfter = 1.0f;

/// The fractional part of i x a: evenly spread, fixed positions and speeds.
float Spread(int i, float a) {
    const float v = static_cast<float>(i) * a;
    return v - std::floor(v);
}

}  // namespace

void WinCountUp::Start() {
    target_ = SlotManager::instance ? std::max(SlotManager::instance->currentSpinWinningAmount, 0) : 0;
    if (amountText) amountText->text = FormatThousands(0);
    for (int i = 0; i < coinCount; ++i) {
        platform::GameObject* go = platform::World::Current().CreateGameObject("Shower Coin", transform());
        go->transform()->SetLocalPosition({-6.8f + 13.6f * Spread(i + 1, 0.618f), kTop + 4 * Spread(i + 1, 0.382f), -0.3f});
        auto* sprite = go->AddComponent<platform::SpriteRenderer>();
        sprite->material.mainTexture = coinPicture;
        sprite->size = {0.62f, 0.62f, 0};
        coins_.push_back({go->transform(), 5 + 4 * Spread(i + 1, 0.754f), 180 + 360 * Spread(i + 1, 0.293f)});
    }
}

void WinCountUp::Update() {
    const float dt = platform::Time::deltaTime();
    elapsed_ += dt;
    // Counts fast at first and settles on the amount (ease-out).
    const float t = countSeconds > 0 ? std::min(elapsed_ / countSeconds, 1.0f) : 1.0f;
    const float eased = 1 - (1 - t) * (1 - t);
    if (amountText)
        amountText->text = FormatThousands(t >= 1 ? target_ : static_cast<int64_t>(std::floor(target_ * static_cast<double>(eased))));
    const bool raining = elapsed_ < countSeconds + kShowerAfter;
    for (Coin& coin : coins_) {
        if (!coin.transform) continue;
        platform::Vector3 p = coin.transform->localPosition();
        p.y -= coin.speed * dt;
        if (p.y < kBottom) {
            if (!raining) {
                platform::Destroy(coin.transform->gameObject());
                continue;
            }
            p.y += kTop - kBottom;
        }
        coin.transform->SetLocalPosition(p);
        platform::Vector3 e = coin.transform->localEulerAngles();
        e.y = std::fmod(e.y + coin.spin * dt, 360.0f);
        coin.transform->SetLocalEulerAngles(e);
    }
}

}  // namespace game
