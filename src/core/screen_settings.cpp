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
    platform::World& w = platform::World::Current();
    platform::PrefsStore& prefs = w.prefs();
    if (prefs.HasKey(kFullScreenKey)) Mode().SetFullScreen(prefs.GetInt(kFullScreenKey, 0) == 1);
    // It rests until a key goes down, the saved choice moves, the window is
    // switched or another window takes over.
    auto wake = [this] { WakeUpdate(); };
    w.input().WakeOnKeyDown(this, wake);
    prefs.WakeOnChange(kFullScreenKey, this, wake);
    w.services().WakeOnChange(this, wake);
}

platform::WindowMode& ScreenSettings::WindowNow() {
    platform::ServiceRegistry& services = platform::World::Current().services();
    if (!window_ || services.changes() != windowChanges_) {
        window_ = &services.Get<platform::WindowMode>();
        windowChanges_ = services.changes();
        window_->WakeOnSwitch(this, [this] { WakeUpdate(); });
    }
    return *window_;
}

void ScreenSettings::Update() {
    platform::World& w = platform::World::Current();
    platform::WindowMode& window = WindowNow();
    if (!window.SwitchedFromOutside()) SleepUpdate();
    const bool full = window.fullScreen();
    if (w.input().GetKeyDown(platform::KeyCode::F11)) {
        SetFullScreen(!full);
        return;
    }
    // The window may also be switched from outside (the window manager, the
    // browser's own full screen): the saved choice follows it.
    platform::PrefsStore& prefs = w.prefs();
    if (checked_ && full == checkedFull_ && prefs.changes() == checkedChanges_) return;
    if ((prefs.GetInt(kFullScreenKey, 0) == 1) != full) prefs.SetInt(kFullScreenKey, full ? 1 : 0);
    checked_ = true;
    checkedFull_ = full;
    checkedChanges_ = prefs.changes();
}

}  // namespace game
