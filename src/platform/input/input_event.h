#pragma once
// Events that an input backend reports: pointer, keys and application events.
#include <cstdint>
#include <string>

namespace platform {

enum class KeyCode : uint8_t {
    None, Escape, Space, Return, LeftArrow, RightArrow, UpArrow, DownArrow, F11, Backspace, Tab,
    A, B, M, N, P, R, T, Plus, Minus, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

struct InputEvent {
    enum class Type : uint8_t {
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,
        KeyUp,
        Text,          // typed text for the focused input field
        Quit,          // the window was closed
        FocusLost,
        FocusGained,
        Minimized,     // the application goes to the background: pause
        Restored,      // back from the background: resume
    };
    Type type;
    float x = 0, y = 0;  // screen pixels, origin top-left
    KeyCode key = KeyCode::None;
    std::string text;
    /// A key pressed with Shift held (Shift+Tab goes back through the controls).
    bool shift = false;
};

/// Turns key names used by scenarios ("Escape", "Space", "LeftArrow", "1" to "9", ...) into codes.
KeyCode KeyFromName(const std::string& name);

}  // namespace platform
