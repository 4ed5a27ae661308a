#include "lobby/balance_count.h"

#include <cmath>

#include "core/coins.h"
#include "core/game.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace game {
namespace {
constexpr float kCountSeconds = 0.5f;
}  // namespace

void CountBalanceTo(platform::GameObject* owner, int32_t& shown, int32_t from, int32_t target,
                    std::function<void()> refresh) {
    shown = from;
    platform::TweenOptions options;
    options.ease = platform::Ease::linear;
    // The count ends exactly on the balance, which a float step misses above
    // 2^24; a bet taken while it counted is part of that balance.
    options.onComplete = [&shown, refresh] {
        shown = Game::noOfCoinsLeft;
        refresh();
    };
    platform::World::Current().tweens().Value(
        owner, "coins", static_cast<float>(shown), static_cast<float>(target), kCountSeconds,
        [&shown, refresh](float v) {
            shown = SatClamp(std::llround(static_cast<double>(v)));
            refresh();
        },
        std::move(options));
}

}  // namespace game
