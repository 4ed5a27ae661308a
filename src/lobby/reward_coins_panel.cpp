/*
 * Finds the scene's panel on demand, keeps it for later calls and shows its congratulation dialog.
 */
#include "lobby/reward_coins_panel.h"

#include "platform/scene/world.h"

namespace game {

RewardCoinsPanel* RewardCoinsPanel::Instance() {
    if (!instance) instance = platform::World::Current().FindObjectOfType<RewardCoinsPanel>(true);
    return instance.get();
}

void RewardCoinsPanel::Activate() { congrassPannelGO->SetActive(true); }

}  // namespace game
