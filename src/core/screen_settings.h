#pragma once
// ScreenSettings: full screen or a window, switched by F11 in every scene and
// by the settings' switch, and kept in the store so the next start opens the
// same way. Until the player switches it the game opens as it always has.
// Either way the picture is shown whole, letterboxed into the screen or window.
#include <cstdint>

#include "platform/scene/component.h"

namespace platform {
class WindowMode;
}

namespace game {

class ScreenSettings : public platform::Component {
public:
    static constexpr const char* kFullScreenKey = "FullScreen";

    static bool FullScreen();
    /// Switches the window and saves the choice.
    static void SetFullScreen(bool on);

    /// Applies the saved choice, when there is one.
    void Awake() override;
    /// F11 switches; a switch made outside the game is saved as the player's
    /// choice. Between key presses, changes of the saved choice and switches
    /// it rests, unless the window can be switched from outside.
    void Update() override;

private:
    platform::WindowMode& WindowNow();

    // The window service found last and the registry's change count then.
    platform::WindowMode* window_ = nullptr;
    uint64_t windowChanges_ = 0;
    // The window state and store change count last brought into step: while
    // neither moves there is nothing to compare.
    bool checked_ = false;
    bool checkedFull_ = false;
    uint64_t checkedChanges_ = 0;
};

}  // namespace game
