#include "core/screen_settings.h"

#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/window_mode.h"

namespace game {
namespace {
platform::WindowMode& Mode() { return platform::World::Current().services().Get<platform::WindowMode>(); }
}  // namespace

bool ScreenSettings::FullScreen() { return Mode().fullScreen(); }

void ScreenSettings::SetFullScreen(bool on) {
    Mode().SetFullScreen(on);
    platform::World::Current().prefs().SetInt(kFullScreenKey, on ? 1 : 0);
}

void ScreenSettings::Awake() {
    const platform::PrefsStore& prefs = platform::World::Current().prefs();
    if (prefs.HasKey(kFullScreenKey)) Mode().SetFullScreen(prefs.GetInt(kFullScreenKey, 0) == 1);
}

void ScreenSettings::Update() {
    if (platform::World::Current().input().GetKeyDown(platform::KeyCode::F11)) SetFullScreen(!FullScreen());
}

}  // namespace game
