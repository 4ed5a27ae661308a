#include "slots/spin_data_manager.h"

#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {
namespace {
constexpr const char* kSpinCountKey = "SpinCount";
}  // namespace

void SpinDataManager::Awake() {
    if (Instance && Instance.get() != this) {
        // A later scene brought a second copy: the first one stays.
        platform::Destroy(gameObject());
        return;
    }
    Instance = this;
    platform::World::Current().DontDestroyOnLoad(gameObject());
}

int SpinDataManager::SpinCount() const { return platform::World::Current().prefs().GetInt(kSpinCountKey, 0); }

void SpinDataManager::SetSpinCount(int value) { platform::World::Current().prefs().SetInt(kSpinCountKey, value); }

}  // namespace game
