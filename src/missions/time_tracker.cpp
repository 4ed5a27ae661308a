/*
 * Adds frame time to a running total while tracking is on. Awake keeps the first copy across
 * scenes, turns tracking on and loads the stored total, which later saves overwrite.
 */
#include "missions/time_tracker.h"

#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"

namespace game {
namespace {
constexpr const char* kActiveTimeKey = "ActiveTime";
}  // namespace

TimeTracker::TimeTracker() {
    Expose("PauseTracking", [this] { PauseTracking(); });
    Expose("ResumeTracking", [this] { ResumeTracking(); });
    Expose("ResetActiveTime", [this] { ResetActiveTime(); });
    Expose("LoadActiveTime", [this] { LoadActiveTime(); });
    Expose("SaveActiveTime", [this] { SaveActiveTime(); });
}

void TimeTracker::Awake() {
    // A later copy returns before it touches Instance or loads, so the first one's running total
    // is kept.
    if (Instance && Instance.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    Instance = this;
    platform::World::Current().DontDestroyOnLoad(gameObject());
    isTracking = true;
    LoadActiveTime();
}

void TimeTracker::Update() {
    if (isTracking) ActiveTime += platform::Time::deltaTime();
}

// Replaces the total in memory, so time counted since the last save is dropped.
void TimeTracker::LoadActiveTime() { ActiveTime = platform::World::Current().prefs().GetFloat(kActiveTimeKey, 0); }

void TimeTracker::SaveActiveTime() {
    auto& prefs = platform::World::Current().prefs();
    prefs.SetFloat(kActiveTimeKey, ActiveTime);
    prefs.Save();
}

}  // namespace game
