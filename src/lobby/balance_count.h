#pragma once
// The count-up shared by the balance displays: the shown number runs linearly
// from the present balance to a new total in half a second, refreshed at each
// step, while the balance itself becomes the total at once and is saved (a
// reward confirmed just before the game is closed is never lost).
#include <cstdint>
#include <functional>

#include "platform/scene/game_object.h"

namespace game {

/// `shown` is the displayed value; it must live as long as `owner`, whose
/// destruction stops the count. `refresh` runs after every step.
void CountBalanceTo(platform::GameObject* owner, int32_t& shown, int32_t target, std::function<void()> refresh);

}  // namespace game
