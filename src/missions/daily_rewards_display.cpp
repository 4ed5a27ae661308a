/*
 * Polls the active scene but switches the controls and panels only when its id changes, so a panel
 * opened in the meantime is left alone.
 */
#include "missions/daily_rewards_display.h"

#include "platform/scene/world.h"

namespace game {

void DailyRewardsDisplay::Update() {
    const platform::SceneInfo active = platform::World::Current().scenes().GetActiveScene();
    if (active.id == shownFor_) return;
    shownFor_ = active.id;
    const bool inLobby = active.name == lobbySceneName;
    if (lobbyControls) lobbyControls->SetActive(inLobby);
    if (!inLobby)
        for (auto& panel : panels)
            if (panel) panel->SetActive(false);
}

}  // namespace game
