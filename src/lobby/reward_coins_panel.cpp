/*
 * Finds the reward panel on demand and keeps it in `instance_`, so callers need no reference of
 * their own; Activate then shows its panel object.
 */
#include "lobby/reward_coins_panel.h"

#include "platform/scene/world.h"

namespace game {

RewardCoinsPanel* RewardCoinsPanel::Instance() {
    // Searches again whenever the kept reference is empty. Passing true includes inactive objects,
    // so a panel that starts hidden is found; the result is null if the scene has none.
    if (!instance_) instance_ = platform::World::Current().FindObjectOfType<RewardCoinsPanel>(true);
    return instance_.get();
}

void RewardCoinsPanel::Activate() { congrassPannelGO->SetActive(true); }

}  // namespace game
