#pragma once
// MapSceneLeaderboard: the small widget with the player's remembered
// leaderboard position: "NA" before a login from the account panel, "OUT"
// outside the top 100, else the position.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class MapSceneLeaderboard : public platform::Component {
public:
    platform::Ref<platform::Text> leaderboardPositionText;
    platform::Ref<platform::GameObject> IconImage, GreenIconImage;

    void Start() override;
    void Update() override;
    void SetPlayerFound(bool found);
};

}  // namespace game
