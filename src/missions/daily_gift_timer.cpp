/*
 * Runs one gift wait that outlives scene loads and restarts of the game. Awake restores the
 * countdown from the store, Start finds the scene's objects and starts the coroutine, and the
 * coroutine ends by making the gift available. A click pays and goes through ResetTimer, which
 * starts the next wait and saves it. countdown_ holds the id of the running coroutine, with 0 for
 * none, and keeps two from running at once.
 */
#include "missions/daily_gift_timer.h"

#include <algorithm>
#include <cmath>

#include "missions/mission_day.h"
#include "missions/mission_reward.h"
#include "platform/clock/clock.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"

namespace game {
namespace {
constexpr const char* kCountdownKey = "CountdownTime";
constexpr const char* kLastExitKey = "LastExitTime";
}  // namespace

DailyGiftTimer::DailyGiftTimer() {
    Expose("OnGiftClicked", [this] { OnGiftClicked(); });
    Expose("ResetTimer", [this] { ResetTimer(); });
}

void DailyGiftTimer::Awake() {
    // The first object keeps the running wait; a later copy removes itself before it reads the
    // store.
    if (instance && instance.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    platform::World::Current().DontDestroyOnLoad(gameObject());
    instance = this;
    LoadTimer();
}

void DailyGiftTimer::LoadTimer() {
    platform::World& world = platform::World::Current();
    platform::PrefsStore& prefs = world.prefs();
    if (!prefs.HasKey(kCountdownKey) || !prefs.HasKey(kLastExitKey)) {
        countdownTime = kWaitSeconds;
        return;
    }
    const float saved = prefs.GetFloat(kCountdownKey, NAN);
    if (!std::isfinite(saved)) {
        platform::Log::Warning("the saved gift countdown cannot be read: a new 30-minute wait starts");
        countdownTime = kWaitSeconds;
        return;
    }
    // Clamped before the time away is taken off: a saved 5000 becomes 1800 and a saved -20 becomes
    // 0.
    countdownTime = std::clamp(static_cast<double>(saved), 0.0, kWaitSeconds);
    platform::DateTime lastExit;
    if (!platform::Clock::ParseCultureText(prefs.GetString(kLastExitKey), lastExit)) {
        platform::Log::Warning("the saved gift time cannot be read: the countdown goes on from where it was saved");
    } else {
        // With 1200 saved and 500 seconds away, 700 remain. A negative elapsed time is raised to
        // 0, so it cannot lengthen the wait.
        countdownTime -= std::max(0.0, ElapsedSeconds(lastExit, world.clock().Now()));
    }
    if (countdownTime <= 0) {
        countdownTime = 0;
        // This runs in Awake, before AssignUIElements, so the gift object may not be found yet.
        // isGiftAvailable carries the result to Start, which shows the gift from it.
        OnTimerEnd();
    }
}

void DailyGiftTimer::Start() {
    AssignUIElements();
    // If the wait already ended in Awake, the id is 0 and a coroutine still starts; on its first
    // step it finds 0 seconds left, sets the same end state again and finishes.
    if (!countdown_) countdown_ = StartCoroutine(StartCountdown(), "StartCountdown");
}

void DailyGiftTimer::AssignUIElements() {
    platform::World& world = platform::World::Current();
    if (!timerText)
        if (platform::GameObject* go = world.Find("TimerText")) timerText = go->GetComponent<platform::Text>();
    if (!giftObject) giftObject = world.Find("GiftObject");
    if (giftObject) giftObject->SetActive(isGiftAvailable);
    if (timerText) timerText->text = FormatMinutesSeconds(static_cast<float>(countdownTime));
}

platform::Routine DailyGiftTimer::StartCountdown() {
    // Counts from the next frame on, so that a fresh wait reads "30:00" until then.
    while (true) {
        co_await platform::NextFrame{};
        if (countdownTime <= 0) {
            OnTimerEnd();
            co_return;
        }
        countdownTime -= platform::Time::deltaTime();
        if (timerText) timerText->text = FormatMinutesSeconds(static_cast<float>(countdownTime));
    }
}

void DailyGiftTimer::OnTimerEnd() {
    isGiftAvailable = true;
    if (giftObject) giftObject->SetActive(true);
    if (timerText) timerText->text = "00:00";
    // The coroutine returns right after this call, so clearing the id keeps ResetTimer from
    // stopping a finished one.
    countdown_ = 0;
}

void DailyGiftTimer::OnGiftClicked() {
    if (!isGiftAvailable) return;
    // The gift is paid and the new wait saved in one write of the store.
    if (giftObject)
        if (MissionReward* reward = giftObject->GetComponent<MissionReward>()) reward->Pay();
    ResetTimer();
}

void DailyGiftTimer::ResetTimer() {
    // Without this, the old and the new coroutine would both subtract each frame and the wait
    // would pass twice as fast.
    if (countdown_) StopCoroutine(countdown_);
    isGiftAvailable = false;
    countdownTime = kWaitSeconds;
    if (giftObject) giftObject->SetActive(false);
    if (ThemesPanel) ThemesPanel->SetActive(false);
    if (timerText) timerText->text = "30:00";
    countdown_ = StartCoroutine(StartCountdown(), "StartCountdown");
    SaveTimer();
}

void DailyGiftTimer::SaveTimer() {
    platform::World& world = platform::World::Current();
    // The last frame step can overshoot, for example 0.01 - 0.016 = -0.006, so the saved value is
    // held at 0 or above.
    world.prefs().SetFloat(kCountdownKey, static_cast<float>(std::max(0.0, countdownTime)));
    world.prefs().SetString(kLastExitKey, platform::Clock::ToCultureText(world.clock().Now()));
    world.prefs().Save();
}

void DailyGiftTimer::OnApplicationPause(bool paused) {
    if (paused) SaveTimer();
}

void DailyGiftTimer::OnApplicationQuit() { SaveTimer(); }

}  // namespace game
