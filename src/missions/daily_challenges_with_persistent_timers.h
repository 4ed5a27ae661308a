#pragma once
// DailyChallengesWithPersistentTimers: the daily challenge. Five minutes of
// active play in a local day (added up over launches) unlock its button; the
// reward can be collected once that day. Time paused or unfocused does not
// count. The day is checked every counted frame, so the challenge starts over
// at local midnight while the game runs; the new day is written at once, so it
// starts over only once.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class DailyChallengesWithPersistentTimers : public platform::Component {
public:
    platform::Ref<platform::Button> rewardButton;
    platform::Ref<platform::Text> timerText;
    platform::Color collectedColor{0.5f, 0.5f, 0.5f, 1};
    platform::Color defaultColor{1, 1, 1, 1};
    platform::Ref<platform::GameObject> rewardPanel;
    platform::Ref<platform::GameObject> rewardPanel2;

    float countdownTime = 300;
    float remainingTime = 300;
    float activeTime = 0;
    bool challengeCompleted = false;
    bool isGameActive = true;

    DailyChallengesWithPersistentTimers();
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void OnRewardCollected();
    void ShowRewardPanel();
    void ShowRewardPanel2();

private:
    void CheckForNewDay();
    void ResetDailyChallenge();
    void LoadDailyProgress();
    void SaveDailyProgress();
    void InitializeRewardButton();
    void UpdateTimer();
    void ActivateReward();
    platform::Routine TimerRoutine();
};

}  // namespace game
