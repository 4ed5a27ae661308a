/*
 * Measures the day's spins against five targets and lets each reached mission be collected through
 * its button. Awake loads the saved state, InitializeMissionButtons locks and draws the buttons,
 * and UpdateSpinCount then unlocks the ones whose target is reached. lastSavedDate names the day
 * this state belongs to; when today is later, ResetDailyProgress clears the state and moves the
 * date on. Collecting records the date and the flag, pays, and saves the store in one step.
 * Pausing and quitting save progress too.
 */
#include "missions/spin_counter_missions.h"

#include <algorithm>

#include "missions/mission_day.h"
#include "missions/mission_reward.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "slots/spin_data_manager.h"

namespace game {
namespace {
constexpr const char* kLastLoginKey = "LastLoginDate";

platform::PrefsStore& Prefs() { return platform::World::Current().prefs(); }
std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }

int SpinCount() { return SpinDataManager::Instance ? SpinDataManager::Instance->SpinCount() : Prefs().GetInt("SpinCount", 0); }
std::string Progress(int count, int target) { return std::to_string(count) + "/" + std::to_string(target) + " Spins"; }
}  // namespace

void SpinCounterMissions::Awake() {
    auto& world = platform::World::Current();
    // The search finds this object too, so a size above 1 means another copy exists.
    if (world.FindObjectsOfType<SpinCounterMissions>(true).size() > 1)
        platform::Destroy(gameObject());
    else
        world.DontDestroyOnLoad(gameObject());
    // Loading comes first because it fills lastSavedDate; the check would take an empty date for a
    // new day and wipe the progress.
    LoadSpinProgress();
    CheckForDailyReset();
}

bool SpinCounterMissions::IsMissionCollectedToday(int i) const {
    return ClaimedFor(Prefs().GetString(Key("MissionCollectedDate_", i)), TodayText());
}

platform::Button* SpinCounterMissions::ButtonAt(int i) const {
    // A negative i becomes a huge size_t, so one comparison rejects both ends and also missing
    // list entries.
    return static_cast<size_t>(i) < spinMissionButtons.size() ? spinMissionButtons[static_cast<size_t>(i)].get() : nullptr;
}

void SpinCounterMissions::SetText(int i, const std::string& text) {
    if (static_cast<size_t>(i) < spinMissionTexts.size() && spinMissionTexts[static_cast<size_t>(i)])
        spinMissionTexts[static_cast<size_t>(i)]->text = text;
}

void SpinCounterMissions::LoadSpinProgress() {
    const std::string saved = RecordedDay(kLastLoginKey);
    if (IsNewDay(saved, TodayText())) {
        ResetDailyProgress();
        return;
    }
    // The saved day is kept, not today's, since it may be the later one after a clock change.
    lastSavedDate = saved;
    const int spins = SpinCount();
    for (int i = 0; i < kMissions; ++i) {
        // A stored count outside 0 to the target is pulled in: 60 for a target of 50 loads as 50.
        currentSpinCounts[i] = std::clamp(Prefs().GetInt(Key("SpinCount_", i), 0), 0, requiredSpinCounts[i]);
        missionCompleted[i] = Prefs().GetInt(Key("MissionCompleted_", i), 0) == 1;
        // An unfinished mission takes the day's spins: stored 20 of 50 with 35 spins gives 35,
        // with 70 gives 50.
        if (!missionCompleted[i] && currentSpinCounts[i] < requiredSpinCounts[i])
            currentSpinCounts[i] = std::min(requiredSpinCounts[i], spins);
    }
}

void SpinCounterMissions::CheckForDailyReset() {
    if (IsNewDay(lastSavedDate, TodayText())) ResetDailyProgress();
}

void SpinCounterMissions::ResetDailyProgress() {
    platform::PrefsStore& prefs = Prefs();
    for (int i = 0; i < kMissions; ++i) {
        missionCompleted[i] = false;
        currentSpinCounts[i] = 0;
        if (platform::Button* b = ButtonAt(i)) {
            b->interactable = false;
            TintButton(b, defaultColor);
        }
        SetText(i, Progress(0, requiredSpinCounts[i]));
        prefs.SetInt(Key("SpinCount_", i), 0);
        prefs.SetInt(Key("MissionCompleted_", i), 0);
        // The day of the last collection stays: a clock moved back to that
        // day (by hand or a time zone) finds the mission collected.
    }
    // The shared spin count must go to zero as well, or UpdateSpinCount would refill the missions
    // from the old day's spins.
    if (SpinDataManager::Instance)
        SpinDataManager::Instance->ResetSpinCount();
    else
        prefs.SetInt("SpinCount", 0);
    // Moving the date on stops Update from resetting again on the next frame.
    lastSavedDate = TodayText();
    prefs.SetString(kLastLoginKey, lastSavedDate);
    prefs.Save();
}

void SpinCounterMissions::InitializeMissionButtons() {
    for (int i = 0; i < kMissions; ++i) {
        platform::Button* b = ButtonAt(i);
        if (!b) continue;
        // OnEnable and Start both come here; a second listener would run each press twice.
        if (!listenersAdded_) {
            platform::Ref<SpinCounterMissions> self(this);
            b->AddListener([self, i] {
                if (self) self->OnMissionCollected(i);
            });
        }
        // Each button is locked first, so UpdateSpinCount has to run afterwards to open the
        // reached ones.
        b->interactable = false;
        // The flag covers the day in progress; the date also catches a clock moved back after a
        // reset.
        if (missionCompleted[i] || IsMissionCollectedToday(i)) {
            TintButton(b, completedColor);
            SetText(i, "Completed");
        } else {
            TintButton(b, defaultColor);
            SetText(i, Progress(currentSpinCounts[i], requiredSpinCounts[i]));
        }
    }
    listenersAdded_ = true;
}

void SpinCounterMissions::UpdateSpinCount() {
    const int spins = SpinCount();
    for (int i = 0; i < kMissions; ++i) {
        if (missionCompleted[i] || IsMissionCollectedToday(i)) continue;
        // 60 spins fill the targets 25 and 50, while 75 shows 60/75.
        currentSpinCounts[i] = std::clamp(spins, 0, requiredSpinCounts[i]);
        if (currentSpinCounts[i] >= requiredSpinCounts[i]) ActivateMission(i);
        SetText(i, Progress(currentSpinCounts[i], requiredSpinCounts[i]));
    }
}

void SpinCounterMissions::ActivateMission(int i) {
    if (missionCompleted[i] || IsMissionCollectedToday(i)) return;
    if (platform::Button* b = ButtonAt(i)) {
        b->interactable = true;
        TintButton(b, defaultColor);
    }
    SetText(i, Progress(currentSpinCounts[i], requiredSpinCounts[i]));
}

void SpinCounterMissions::OnMissionCollected(int index) {
    if (index < 0 || index >= kMissions) return;
    platform::Button* b = ButtonAt(index);
    // An interactable button stands for a reached target; the count is not tested again here.
    if (!b || !b->interactable || missionCompleted[index] || IsMissionCollectedToday(index)) return;
    missionCompleted[index] = true;
    platform::PrefsStore& prefs = Prefs();
    prefs.SetString(Key("MissionCollectedDate_", index), TodayText());
    prefs.SetInt(Key("MissionCompleted_", index), 1);
    KeepLatestDay(kLastLoginKey, lastSavedDate);
    if (MissionReward* reward = MissionReward::Of(b)) reward->Pay();
    prefs.Save();
    b->interactable = false;
    TintButton(b, completedColor);
    SetText(index, "Completed");
    platform::Log::Info("Mission " + std::to_string(index) + " collected.");
}

void SpinCounterMissions::SaveSpinProgress() {
    CheckForDailyReset();  // yesterday's progress is never saved under today's date
    platform::PrefsStore& prefs = Prefs();
    for (int i = 0; i < kMissions; ++i) {
        prefs.SetInt(Key("SpinCount_", i), currentSpinCounts[i]);
        prefs.SetInt(Key("MissionCompleted_", i), missionCompleted[i] ? 1 : 0);
    }
    // A clock set back keeps the later saved day (see mission_day.h).
    KeepLatestDay(kLastLoginKey, lastSavedDate);
    prefs.Save();
}

void SpinCounterMissions::OnEnable() {
    InitializeMissionButtons();
    UpdateSpinCount();
    CheckForDailyReset();
}

void SpinCounterMissions::Start() {
    InitializeMissionButtons();
    UpdateSpinCount();
}

void SpinCounterMissions::Update() {
    // The first frame of a new local day starts the missions over, once.
    CheckForDailyReset();
}

// Resuming saves nothing; a day that passed meanwhile is handled by Update.
void SpinCounterMissions::OnApplicationPause(bool paused) {
    if (paused) SaveSpinProgress();
}

void SpinCounterMissions::OnApplicationQuit() { SaveSpinProgress(); }

}  // namespace game
