#pragma once
// DailyRewardsDisplay: the daily rewards live across scene loads, but their
// controls belong to the lobby: they show only while the lobby scene is the
// active one, and the panels opened there close when the player leaves it.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class DailyRewardsDisplay : public platform::Component {
public:
    std::string lobbySceneName = "Main Menu";
    /// Shown in the lobby only.
    platform::Ref<platform::GameObject> lobbyControls;
    /// Closed whenever the lobby is left.
    std::vector<platform::Ref<platform::GameObject>> panels;

    void Update() override;

private:
    int shownFor_ = -1;
};

}  // namespace game
