#include "missions/daily_challenges_with_persistent_timers.h"

#include <algorithm>
#include <cmath>

#include "missions/mission_day.h"
#include "missions/mission_reward.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"

namespace game {
namespace {
constexpr const char* kRewardCollectedKey = "RewardCollected";
constexpr const char* kRemainingTimeKey = "RemainingTime";
constexpr const char* kActiveTimeKey = "ActiveTime";
constexpr const char* kLastResetDateKey = "LastResetDate";

platform::PrefsStore& Prefs() { return platform::World::Current().prefs(); }

/// A saved time that is not a number, or negative, reads as `fallback`.
float ReadSeconds(const char* key, float fallback) {
    const float v = Prefs().GetFloat(key, fallback);
    return std::isfinite(v) && v >= 0 ? v : fallback;
}
}  // namespace

DailyChallengesWithPersistentTimers::DailyChallengesWithPersistentTimers() {
    Expose("OnRewardCollected", [this] { OnRewardCollected(); });
    Expose("ShowRewardPanel", [this] { ShowRewardPanel(); });
    Expose("ShowRewardPanel2", [this] { ShowRewardPanel2(); });
}

void DailyChallengesWithPersistentTimers::Awake() {
    platform::World::Current().DontDestroyOnLoad(gameObject());
    LoadDailyProgress();
    // The day the time belongs to is on record from the start, so that a
    // midnight passed before the first save still starts the challenge over.
    if (!Prefs().HasKey(kLastResetDateKey)) SaveDailyProgress();
}

void DailyChallengesWithPersistentTimers::CheckForNewDay() {
    const std::string today = TodayText();
    if (IsNewDay(Prefs().GetString(kLastResetDateKey, today), today)) ResetDailyChallenge();
}

void DailyChallengesWithPersistentTimers::ResetDailyChallenge() {
    activeTime = 0;
    challengeCompleted = false;
    remainingTime = countdownTime;
    if (rewardButton) {
        rewardButton->interactable = false;
        TintButton(rewardButton.get(), defaultColor);
    }
    if (timerText) timerText->text = FormatMinutesSeconds(remainingTime);
    // The new day is the saved day from now on, so the challenge starts over once
    // and the time played from here counts.
    SaveDailyProgress();
}

void DailyChallengesWithPersistentTimers::LoadDailyProgress() {
    remainingTime = ReadSeconds(kRemainingTimeKey, countdownTime);
    activeTime = ReadSeconds(kActiveTimeKey, 0);
    CheckForNewDay();
}

void DailyChallengesWithPersistentTimers::SaveDailyProgress() {
    platform::PrefsStore& prefs = Prefs();
    prefs.SetFloat(kRemainingTimeKey, remainingTime);
    prefs.SetFloat(kActiveTimeKey, activeTime);
    // A clock set back keeps the later saved day (see mission_day.h).
    const std::string today = TodayText();
    const std::string saved = prefs.GetString(kLastResetDateKey, today);
    prefs.SetString(kLastResetDateKey, IsNewDay(saved, today) ? today : saved);
    prefs.Save();
}

void DailyChallengesWithPersistentTimers::Start() {
    InitializeRewardButton();
    StartCoroutine(TimerRoutine(), "TimerRoutine");
}

void DailyChallengesWithPersistentTimers::InitializeRewardButton() {
    CheckForNewDay();
    if (!rewardButton) return;
    rewardButton->interactable = false;
    if (ClaimedFor(Prefs().GetString(kRewardCollectedKey), TodayText())) {
        TintButton(rewardButton.get(), collectedColor);
        if (timerText) timerText->text = "Mission Claimed";
    } else {
        TintButton(rewardButton.get(), defaultColor);
        if (timerText) timerText->text = FormatMinutesSeconds(remainingTime);
    }
    platform::Ref<DailyChallengesWithPersistentTimers> self(this);
    rewardButton->AddListener([self] {
        if (self) self->OnRewardCollected();
    });
}

platform::Routine DailyChallengesWithPersistentTimers::TimerRoutine() {
    // Counts from the next frame on, so that a fresh challenge reads "05:00" until then.
    while (true) {
        co_await platform::NextFrame{};
        if (isGameActive && !challengeCompleted) {
            activeTime += platform::Time::deltaTime();
            UpdateTimer();
        } else {
            // A reached or collected challenge still starts over at midnight.
            CheckForNewDay();
        }
    }
}

void DailyChallengesWithPersistentTimers::UpdateTimer() {
    CheckForNewDay();
    remainingTime = std::max(0.0f, countdownTime - activeTime);
    // A claimed challenge keeps its caption; the time still counts for the day.
    if (timerText && !ClaimedFor(Prefs().GetString(kRewardCollectedKey), TodayText()))
        timerText->text = FormatMinutesSeconds(remainingTime);
    if (remainingTime <= 0 && !challengeCompleted) ActivateReward();
}

void DailyChallengesWithPersistentTimers::ActivateReward() {
    if (challengeCompleted) return;
    challengeCompleted = true;
    if (rewardButton && !ClaimedFor(Prefs().GetString(kRewardCollectedKey), TodayText()))
        rewardButton->interactable = true;
}

void DailyChallengesWithPersistentTimers::OnRewardCollected() {
    const std::string today = TodayText();
    if (ClaimedFor(Prefs().GetString(kRewardCollectedKey), today)) return;
    // Only a reached challenge pays (the button is unlocked only then).
    if (!challengeCompleted) return;
    Prefs().SetString(kRewardCollectedKey, today);
    if (MissionReward* reward = MissionReward::Of(rewardButton.get())) reward->Pay();
    Prefs().Save();
    if (rewardButton) {
        rewardButton->interactable = false;
        TintButton(rewardButton.get(), collectedColor);
    }
    if (timerText) timerText->text = "Mission Claimed";
    ShowRewardPanel();
}

void DailyChallengesWithPersistentTimers::ShowRewardPanel() {
    if (rewardPanel && !rewardPanel->activeSelf()) rewardPanel->SetActive(true);
}

void DailyChallengesWithPersistentTimers::ShowRewardPanel2() {
    if (rewardPanel && !rewardPanel->activeSelf() && rewardPanel2) rewardPanel2->SetActive(true);
}

void DailyChallengesWithPersistentTimers::OnApplicationPause(bool paused) {
    isGameActive = !paused;
    if (paused)
        SaveDailyProgress();
    else
        LoadDailyProgress();
}

void DailyChallengesWithPersistentTimers::OnApplicationFocus(bool focused) {
    isGameActive = focused;
    if (focused)
        LoadDailyProgress();
    else
        SaveDailyProgress();
}

void DailyChallengesWithPersistentTimers::OnApplicationQuit() { SaveDailyProgress(); }

}  // namespace game
