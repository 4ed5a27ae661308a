/*
 * Drives a caller's integer through a float tween while target_ keeps the exact end value, which
 * completion or Finish writes back. running_ tells whether id_ still names a count to stop.
 */
#include "bonus/stake_tween.h"

#include <cmath>

#include "core/coins.h"
#include "platform/scene/world.h"

namespace game {
namespace {
// Rounds to the nearest coin, then clamps: 2,147,483,647 as a float becomes 2,147,483,648, one
// beyond int32_t.
int32_t ToCoins(float v) { return SatClamp(static_cast<int64_t>(std::llround(static_cast<double>(v)))); }
}  // namespace

void StakeTween::Run(platform::Component* owner, const std::string& name, int32_t& stake, int32_t target,
                     float seconds, std::function<void()> onStep) {
    auto& tweens = platform::World::Current().tweens();
    Stop();
    target_ = target;
    running_ = true;
    // The callbacks write through a raw pointer into the owner, so each checks this reference
    // before touching the field.
    platform::Ref<platform::Component> alive(owner);
    int32_t* field = &stake;
    platform::TweenOptions options;
    options.ease = platform::Ease::linear;
    options.onComplete = [this, alive, field, onStep] {
        if (!alive) return;
        running_ = false;
        *field = target_;
        onStep();
    };
    id_ = tweens.Value(
        owner->gameObject(), name, static_cast<float>(stake), static_cast<float>(target), seconds,
        [alive, field, onStep](float v) {
            if (!alive) return;
            *field = ToCoins(v);
            onStep();
        },
        std::move(options));
}

bool StakeTween::Finish(int32_t& stake) {
    if (!running_) return false;
    // Stopping comes first so that no later step overwrites the target.
    Stop();
    stake = target_;
    return true;
}

void StakeTween::Stop() {
    if (running_) platform::World::Current().tweens().Stop(id_);
    running_ = false;
}

}  // namespace game
