#pragma once
// The count-up shared by the balance displays: the shown number runs linearly
// from the balance before a reward to the new total in half a second,
// refreshed at each step. It only shows: the reward was credited (and
// written to the store) by the wallet before the count starts.
#include <cstdint>
#include <functional>

#include "platform/scene/game_object.h"

namespace game {

/// `shown` is the displayed value; it must live as long as `owner`, whose
/// destruction stops the count. `refresh` runs after every step.
void CountBalanceTo(platform::GameObject* owner, int32_t& shown, int32_t from, int32_t target,
                    std::function<void()> refresh);

}  // namespace game
