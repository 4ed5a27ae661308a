#pragma once
// DailyGiftTimer: the lobby's gift, available every 30 minutes. The wait is
// counted down on screen and saved on pause and quit with the time of saving,
// so the time the game was closed counts too. Taking the gift pays the
// MissionReward on the gift object and starts the next wait.
//
// The saved time is read in real (UTC) seconds; time that runs backwards (the
// clock set back) counts as none, and the wait never grows beyond 30 minutes.
// An unreadable "CountdownTime" starts a full wait again; an unreadable
// "LastExitTime" keeps the saved countdown and counts no time as passed.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"
#include "platform/ui/text.h"

namespace game {

class DailyGiftTimer : public platform::Component {
public:
    static constexpr double kWaitSeconds = 1800;
    static inline thread_local platform::Ref<DailyGiftTimer> instance;

    platform::Ref<platform::GameObject> giftObject;
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::GameObject> ThemesPanel;
    /// Seconds left (kept in double: 108,000 frame steps of a float would drift by seconds).
    double countdownTime = kWaitSeconds;
    bool isGiftAvailable = false;

    DailyGiftTimer();
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// The gift's button: takes the gift when one is available.
    void OnGiftClicked();
    /// Starts a new 30-minute wait and saves it.
    void ResetTimer();

private:
    void LoadTimer();
    void AssignUIElements();
    platform::Routine StartCountdown();
    void OnTimerEnd();
    void SaveTimer();

    platform::RoutineId countdown_ = 0;
};

}  // namespace game
