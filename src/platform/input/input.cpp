/*
 * Looks up key codes by name and folds input events one by one into the polled state: press flags
 * and typed text last until BeginFrame, held state until the release.
 */
#include "platform/input/input.h"

namespace platform {

KeyCode KeyFromName(const std::string& name) {
    static const std::pair<const char*, KeyCode> names[] = {
        {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},         {"Return", KeyCode::Return},
        {"Enter", KeyCode::Return},        {"LeftArrow", KeyCode::LeftArrow}, {"RightArrow", KeyCode::RightArrow},
        {"UpArrow", KeyCode::UpArrow},     {"DownArrow", KeyCode::DownArrow}, {"F11", KeyCode::F11},
        {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},             {"A", KeyCode::A},
        {"B", KeyCode::B},                 {"M", KeyCode::M},                 {"N", KeyCode::N},
        {"P", KeyCode::P},
        {"R", KeyCode::R},                 {"T", KeyCode::T},                 {"Plus", KeyCode::Plus},
        {"Minus", KeyCode::Minus},         {"1", KeyCode::Digit1},            {"2", KeyCode::Digit2},
        {"3", KeyCode::Digit3},            {"4", KeyCode::Digit4},            {"5", KeyCode::Digit5},
        {"6", KeyCode::Digit6},            {"7", KeyCode::Digit7},            {"8", KeyCode::Digit8},
        {"9", KeyCode::Digit9},
    };
    for (auto& [n, k] : names)
        if (name == n) return k;
    // The match is exact, so an unknown name or another letter case, such as "escape", gives None.
    return KeyCode::None;
}

void Input::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::KeyDown:
            down_[static_cast<size_t>(e.key)] = true;
            // Tested before anyDown_ is set, so A then B in one frame wakes the resting components
            // once, at A.
            if (!anyDown_) keyWakes_.WakeAll();
            // BeginFrame clears down_ only when this is set, so the two must be set together.
            anyDown_ = true;
            held_[static_cast<size_t>(e.key)] = true;
            break;
        // down_ stays set, so a key pressed and released within one frame still counts as pressed.
        case InputEvent::Type::KeyUp: held_[static_cast<size_t>(e.key)] = false; break;
        case InputEvent::Type::PointerDown:
            pointerDown_ = pointerHeld_ = true;
            mouse_ = {e.x, e.y, 0};
            break;
        case InputEvent::Type::PointerUp:
            pointerUp_ = true;
            pointerHeld_ = false;
            mouse_ = {e.x, e.y, 0};
            break;
        case InputEvent::Type::PointerMove: mouse_ = {e.x, e.y, 0}; break;
        // Several text events in one frame join in arrival order.
        case InputEvent::Type::Text: typed_ += e.text; break;
        default: break;
    }
}

}  // namespace platform
