#pragma once
// LevelUpMission: a daily mission claimable once the player's level has risen
// that day. It watches the level shown by the rank display; the first level
// seen after a reset is the baseline. One copy lives across scene loads.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class LevelUpMission : public platform::Component {
public:
    platform::Ref<platform::Button> levelUpMissionButton;
    platform::Ref<platform::Text> levelUpMissionText;
    /// The rank display's number; when unset, the rank display of the scene
    /// now loaded is used (there is none in the lobby: no level change then).
    platform::Ref<platform::Text> rankText;
    platform::Color completedColor{0.5f, 0.5f, 0.5f, 1};
    platform::Color defaultColor{1, 1, 1, 1};
    bool missionCompleted = false;
    bool missionActivated = false;
    int lastLevel = 0;
    /// The day of the last daily reset ("yyyy-MM-dd").
    std::string lastResetTime;

    LevelUpMission();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnMissionCollected();

private:
    /// Shows the mission as claimed, claimable or waiting.
    void ShowState();
    void ResetMission();
    void CheckLevelUp();
    void Activate();
    void Save();
    /// The level shown now; false when no rank display holds a whole number.
    bool ShownLevel(int& level);

    int rankSceneId_ = -1;
    bool hasBaseline_ = false;
    /// Shown as claimed because of a claim on today's date (the clock went
    /// back to it), not by a claim of the day in progress.
    bool claimedDayShown_ = false;
};

}  // namespace game
