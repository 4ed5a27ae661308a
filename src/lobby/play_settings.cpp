/*
 * Ties two switches to their preference keys: a change is stored as 1 or 0, and each enabling
 * reads the stored values back, with a missing key shown as off.
 */
#include "lobby/play_settings.h"

#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "slots/slot_manager.h"

namespace game {
namespace {
void Bind(platform::Toggle& toggle, const char* key) {
    toggle.AddListener([key](bool on) { platform::World::Current().prefs().SetInt(key, on ? 1 : 0); });
}
void Show(const platform::Ref<platform::Toggle>& toggle, const char* key) {
    // Setting the switch without notifying keeps this refresh from running the listener that
    // writes the store.
    if (toggle) toggle->SetIsOnWithoutNotify(platform::World::Current().prefs().GetInt(key, 0) != 0);
}
}  // namespace

void PlaySettings::Start() {
    Bind(*turbo, SlotManager::kTurboKey);
    Bind(*collectAtOnce, SlotManager::kCollectAtOnceKey);
    OnEnable();
}

void PlaySettings::OnEnable() {
    Show(turbo, SlotManager::kTurboKey);
    Show(collectAtOnce, SlotManager::kCollectAtOnceKey);
}

}  // namespace game
