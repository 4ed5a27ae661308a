/*
 * Runs a daily mission that is unlocked by a rise in the displayed level. Update first starts the
 * mission over when the day has moved on, then compares the shown level with lastLevel; a rise
 * unlocks the button, and pressing it pays the reward and closes the mission for the day. The
 * state is mirrored in the preferences: Awake reads it back, and later changes, pause and quit
 * write it. The day of the claim is kept apart from the completed flag, and both are checked
 * before unlocking or paying.
 */
#include "missions/level_up_mission.h"

#include <charconv>

#include "missions/mission_day.h"
#include "missions/mission_reward.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "slots/rank.h"

namespace game {
namespace {
constexpr const char* kCompletedKey = "LevelUpMissionCompleted";
constexpr const char* kActivatedKey = "LevelUpMissionActivated";
constexpr const char* kLastLevelKey = "LastLevel";
constexpr const char* kLastResetKey = "LastResetTime";
/// The day of the last claim; kept through the daily reset, so that a clock
/// moved back to that day finds the mission claimed.
constexpr const char* kClaimedDayKey = "LevelUpMissionClaimedDate";
constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};

platform::PrefsStore& Prefs() { return platform::World::Current().prefs(); }
bool ClaimedToday() { return ClaimedFor(Prefs().GetString(kClaimedDayKey), TodayText()); }
}  // namespace

LevelUpMission::LevelUpMission() { Expose("OnMissionCollected", [this] { OnMissionCollected(); }); }

void LevelUpMission::Awake() {
    auto& world = platform::World::Current();
    // The search counts this object too, so more than one means another copy exists; this one then
    // leaves without loading any state.
    if (world.FindObjectsOfType<LevelUpMission>(true).size() > 1) {
        platform::Destroy(gameObject());
        return;
    }
    world.DontDestroyOnLoad(gameObject());
    missionCompleted = Prefs().GetInt(kCompletedKey, 0) == 1;
    missionActivated = Prefs().GetInt(kActivatedKey, 0) == 1;
    lastLevel = Prefs().GetInt(kLastLevelKey, 0);
}

bool LevelUpMission::ShownLevel(int& level) {
    auto& world = platform::World::Current();
    const int sceneId = world.scenes().GetActiveScene().id;
    // The scene id is remembered even when no Rank turns up, so a scene without one is searched
    // once and not every frame.
    if (!rankText && sceneId != rankSceneId_) {
        // Look for the scene's rank display once per scene.
        rankSceneId_ = sceneId;
        if (Rank* rank = world.FindObjectOfType<Rank>()) rankText = rank->rankText;
    }
    if (!rankText) return false;
    const std::string& s = rankText->text;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), level);
    // The whole text must be a number: "12" gives 12, while "Lv 12", "12a" and an empty text are
    // refused. A refusal can still have changed level ("12a" leaves 12 in it), so use it only
    // after true.
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

void LevelUpMission::Start() {
    const std::string saved = RecordedDay(kLastResetKey);
    // A saved value that is not a date is replaced by today, so it cannot set off a reset by
    // itself.
    lastResetTime = IsDateText(saved) ? saved : TodayText();
    platform::Ref<LevelUpMission> self(this);
    if (levelUpMissionButton)
        levelUpMissionButton->AddListener([self] {
            // The reference is tested at the time of the press, so a button that outlives this
            // component does nothing.
            if (self) self->OnMissionCollected();
        });
    ShowState();
    // Without a saved level, the first level seen is the baseline, not a rise from 0.
    int shown = 0;
    if (Prefs().HasKey(kLastLevelKey)) {
        lastLevel = Prefs().GetInt(kLastLevelKey, 0);
        hasBaseline_ = true;
    } else if (ShownLevel(shown)) {
        lastLevel = shown;
        hasBaseline_ = true;
    }
}

void LevelUpMission::ShowState() {
    // Remembers that the completed look rests on the claim day alone, which tells Update to redraw
    // once that day is over.
    claimedDayShown_ = !missionCompleted && ClaimedToday();
    if (missionCompleted || claimedDayShown_) {
        if (levelUpMissionButton) levelUpMissionButton->interactable = false;
        TintButton(levelUpMissionButton.get(), completedColor);
        if (levelUpMissionText) levelUpMissionText->text = "Level UP mission Completed";
    } else {
        if (levelUpMissionButton) levelUpMissionButton->interactable = missionActivated;
        TintButton(levelUpMissionButton.get(), missionActivated ? defaultColor : kGrey);
        if (levelUpMissionText) levelUpMissionText->text = missionActivated ? "Claim your reward!" : "Level up to claim!";
    }
}

void LevelUpMission::Update() {
    const std::string today = TodayText();
    // The dates are compared as text, which relies on TodayText giving texts that sort in date
    // order. A clock set back makes today the smaller one, so nothing is reset.
    if (today > lastResetTime) {
        platform::Log::Info("Resetting mission. Current Date: " + today + ", Last Reset: " + lastResetTime);
        ResetMission();
    }
    // A claim of an earlier day (the clock was moved back to it) stops counting at local midnight.
    if (claimedDayShown_ && !ClaimedToday()) ShowState();
    CheckLevelUp();
}

void LevelUpMission::ResetMission() {
    // An unlocked reward that was not collected lapses here along with the completed flag.
    missionCompleted = missionActivated = false;
    platform::PrefsStore& prefs = Prefs();
    prefs.SetInt(kCompletedKey, 0);
    prefs.SetInt(kActivatedKey, 0);
    if (levelUpMissionText) levelUpMissionText->text = "Level up to claim!";
    if (levelUpMissionButton) levelUpMissionButton->interactable = false;
    TintButton(levelUpMissionButton.get(), kGrey);
    claimedDayShown_ = false;
    lastResetTime = TodayText();
    prefs.SetString(kLastResetKey, lastResetTime);
    int shown = 0;
    // The level on show becomes the new baseline, so the CheckLevelUp that follows in the same
    // frame sees no rise; without a readable level the old baseline stays.
    if (ShownLevel(shown)) lastLevel = shown;
    prefs.SetInt(kLastLevelKey, lastLevel);
    prefs.Save();
}

void LevelUpMission::CheckLevelUp() {
    int level = 0;
    if (!ShownLevel(level)) return;  // no rank display: no level change
    if (!hasBaseline_) {
        hasBaseline_ = true;
        lastLevel = level;
        Prefs().SetInt(kLastLevelKey, level);
        return;
    }
    // With lastLevel 4 and a shown level of 5 the mission unlocks, and lastLevel then becomes 5,
    // so one rise counts once. Rises after the claim also move lastLevel, so they are not carried
    // over to the next day.
    if (!missionCompleted && !missionActivated && !ClaimedToday() && lastLevel < level) Activate();
    if (lastLevel != level) {
        lastLevel = level;
        Prefs().SetInt(kLastLevelKey, level);
    }
}

void LevelUpMission::Activate() {
    missionActivated = true;
    Prefs().SetInt(kActivatedKey, 1);
    Prefs().Save();
    if (levelUpMissionButton) levelUpMissionButton->interactable = true;
    TintButton(levelUpMissionButton.get(), defaultColor);
    if (levelUpMissionText) levelUpMissionText->text = "Claim your reward!";
}

void LevelUpMission::OnMissionCollected() {
    if (!missionActivated || missionCompleted || ClaimedToday()) return;
    // The flags and the claim day are set before the payment, so a second press is turned away
    // above; the save comes after it, so the claim is written once the reward has been paid.
    missionCompleted = true;
    missionActivated = false;
    platform::PrefsStore& prefs = Prefs();
    prefs.SetInt(kCompletedKey, 1);
    prefs.SetInt(kActivatedKey, 0);
    prefs.SetString(kClaimedDayKey, TodayText());
    KeepLatestDay(kLastResetKey, lastResetTime);
    if (MissionReward* reward = MissionReward::Of(levelUpMissionButton.get())) reward->Pay();
    prefs.Save();
    if (levelUpMissionButton) levelUpMissionButton->interactable = false;
    TintButton(levelUpMissionButton.get(), completedColor);
    if (levelUpMissionText) levelUpMissionText->text = "Level Up Mission Completed";
    platform::Log::Info("Level Up Mission collected.");
}

void LevelUpMission::Save() {
    platform::PrefsStore& prefs = Prefs();
    prefs.SetInt(kCompletedKey, missionCompleted ? 1 : 0);
    prefs.SetInt(kActivatedKey, missionActivated ? 1 : 0);
    prefs.SetInt(kLastLevelKey, lastLevel);
    prefs.Save();
}

void LevelUpMission::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void LevelUpMission::OnApplicationQuit() { Save(); }

}  // namespace game
