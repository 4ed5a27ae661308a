/*
 * Counts watched videos toward three missions and pays each one when its target is reached and it
 * is claimed. Missions() gives the shared view that loading, drawing, counting and claiming loop
 * over or index. The day_ field names the day the counts belong to, and CheckForDailyReset runs
 * before a video is counted or a claim is tested, so that old progress does not pass into a new
 * day. Changes go to the store, and UpdateMissionUI redraws the texts and buttons.
 */
#include "missions/watch_ads_mission.h"

#include <algorithm>

#include "missions/mission_day.h"
#include "missions/mission_reward.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {
namespace {
constexpr const char* kLastLoginKey = "LastLoginDateAds";

platform::PrefsStore& Prefs() { return platform::World::Current().prefs(); }
// Keys contain the target number, so changing a target starts that mission under new keys and
// leaves its saved progress behind.
std::string CountKey(int n) { return "AdsWatchedCount_" + std::to_string(n); }
std::string ClaimedKey(int n) { return "AdsRewardClaimed_" + std::to_string(n); }
/// The day mission n was last claimed; kept through the daily reset, so that
/// a clock moved back to that day finds it claimed.
std::string ClaimedDayKey(int n) { return "AdsRewardClaimedDate_" + std::to_string(n); }
// The flag is cleared by the daily reset and the date is not; either one marks the mission
// claimed.
bool ClaimedToday(int n) {
    return Prefs().GetInt(ClaimedKey(n), 0) == 1 || ClaimedFor(Prefs().GetString(ClaimedDayKey(n)), TodayText());
}
}  // namespace

WatchAdsMission::WatchAdsMission() {
    Expose("ClaimReward_5Ads", [this] { ClaimReward_5Ads(); });
    Expose("ClaimReward_10Ads", [this] { ClaimReward_10Ads(); });
    Expose("ClaimReward_15Ads", [this] { ClaimReward_15Ads(); });
}

// The entries point at the component's own fields, so writing through count changes the member.
// Their order fixes the index Claim takes.
std::array<WatchAdsMission::Mission, 3> WatchAdsMission::Missions() {
    return {{{requiredAdsWatched_5, &adsWatchedCount_5, &missionText_5Ads, &missionButton_5Ads},
             {requiredAdsWatched_10, &adsWatchedCount_10, &missionText_10Ads, &missionButton_10Ads},
             {requiredAdsWatched_15, &adsWatchedCount_15, &missionText_15Ads, &missionButton_15Ads}}};
}

void WatchAdsMission::Awake() {
    auto& world = platform::World::Current();
    const bool first = !Instance || Instance.get() == this;
    if (first) {
        Instance = this;
        world.DontDestroyOnLoad(gameObject());
    } else {
        platform::Destroy(gameObject());
    }
    for (auto& m : Missions()) *m.count = std::clamp(Prefs().GetInt(CountKey(m.required), 0), 0, m.required);
    // day_ has to be read before the check, which compares it with today.
    day_ = RecordedDay(kLastLoginKey);
    CheckForDailyReset();
}

void WatchAdsMission::Start() {
    for (int i = 0; i < 3; ++i) {
        platform::Button* b = Missions()[static_cast<size_t>(i)].button->get();
        if (!b) continue;
        platform::Ref<WatchAdsMission> self(this);
        b->AddListener([self, i] {
            if (self) self->Claim(i);
        });
    }
    UpdateMissionUI();
}

void WatchAdsMission::UpdateMissionUI() {
    // Noting the date drawn lets Update redraw once when the date changes in either direction.
    shownDay_ = TodayText();
    for (auto& m : Missions()) {
        if (*m.text) (*m.text)->text = std::to_string(*m.count) + "/" + std::to_string(m.required) + " Free coins collected";
        if (*m.button) (*m.button)->interactable = *m.count >= m.required && !ClaimedToday(m.required);
    }
}

void WatchAdsMission::CheckForDailyReset() {
    if (IsNewDay(day_, TodayText())) ResetAdMissions();
}

void WatchAdsMission::ResetAdMissions() {
    platform::PrefsStore& prefs = Prefs();
    for (auto& m : Missions()) {
        *m.count = 0;
        prefs.SetInt(CountKey(m.required), 0);
        prefs.SetInt(ClaimedKey(m.required), 0);
    }
    UpdateMissionUI();
    // Without the new day_, Update would reset again each frame.
    day_ = TodayText();
    prefs.SetString(kLastLoginKey, day_);
    prefs.Save();
}

void WatchAdsMission::OnAdWatched() {
    CheckForDailyReset();  // a video after midnight counts for the new day
    platform::PrefsStore& prefs = Prefs();
    // One video advances all three missions; a count of 5 with target 5 stays 5.
    for (auto& m : Missions()) {
        *m.count = std::min(*m.count + 1, m.required);
        prefs.SetInt(CountKey(m.required), *m.count);
    }
    prefs.Save();  // a video watched is not lost to a crash
    UpdateMissionUI();
}

void WatchAdsMission::Claim(int mission) {
    // The reset comes first, so a count filled yesterday cannot be claimed after midnight.
    CheckForDailyReset();
    Mission m = Missions()[static_cast<size_t>(mission)];
    platform::PrefsStore& prefs = Prefs();
    // For a target of 5, a count of 4 returns here; the button's state is not consulted.
    if (*m.count <= m.required - 1 || ClaimedToday(m.required)) return;
    platform::Log::Info("Reward claimed for watching " + std::to_string(m.required) + " ads!");
    prefs.SetInt(ClaimedKey(m.required), 1);
    prefs.SetString(ClaimedDayKey(m.required), TodayText());
    KeepLatestDay(kLastLoginKey, day_);
    if (MissionReward* reward = MissionReward::Of(m.button->get())) reward->Pay();
    prefs.Save();
    UpdateMissionUI();
}

void WatchAdsMission::Update() {
    // The first frame of a new local day starts the missions over, once.
    CheckForDailyReset();
    // A claim of an earlier day (the clock was moved back to it) stops counting at local midnight.
    if (TodayText() != shownDay_) UpdateMissionUI();
}

void WatchAdsMission::SaveDay() {
    CheckForDailyReset();
    // After the check day_ is today, or a later saved day when the clock stands behind it.
    KeepLatestDay(kLastLoginKey, day_);
    Prefs().Save();
}

void WatchAdsMission::OnApplicationPause(bool paused) {
    if (paused) SaveDay();
}

void WatchAdsMission::OnApplicationQuit() { SaveDay(); }

}  // namespace game
