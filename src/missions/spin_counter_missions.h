#pragma once
// SpinCounterMissions: five daily missions of 25, 50, 75, 100 and 200 spins.
// Progress comes from the day's spin count (SpinDataManager) and is shown when
// the missions panel opens; each mission is collected once per local day and
// everything starts over on the first frame of a new day.
#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class SpinCounterMissions : public platform::Component {
public:
    static constexpr int kMissions = 5;

    std::vector<platform::Ref<platform::Button>> spinMissionButtons;
    std::vector<platform::Ref<platform::Text>> spinMissionTexts;
    platform::Color completedColor{0.5f, 0.5f, 0.5f, 1};
    platform::Color defaultColor{1, 1, 1, 1};
    std::array<int, kMissions> requiredSpinCounts{25, 50, 75, 100, 200};
    std::array<int, kMissions> currentSpinCounts{};
    std::array<bool, kMissions> missionCompleted{};
    /// The day of the last daily reset or load ("yyyy-MM-dd").
    std::string lastSavedDate;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Recomputes progress from the day's spin count.
    void UpdateSpinCount();
    /// Collects mission `index` (its button's press).
    void OnMissionCollected(int index);

private:
    bool IsMissionCollectedToday(int i) const;
    void LoadSpinProgress();
    void CheckForDailyReset();
    void ResetDailyProgress();
    void InitializeMissionButtons();
    void ActivateMission(int i);
    void SaveSpinProgress();
    void SetText(int i, const std::string& text);
    platform::Button* ButtonAt(int i) const;

    bool listenersAdded_ = false;
};

}  // namespace game
