#pragma once
// Input state of the current frame, read by game code.
#include <array>

#include "platform/input/input_event.h"
#include "platform/scene/math.h"
#include "platform/scene/wake_list.h"

namespace platform {

class Input {
public:
    bool GetKeyDown(KeyCode k) const { return down_[static_cast<size_t>(k)]; }
    bool GetKey(KeyCode k) const { return held_[static_cast<size_t>(k)]; }
    /// True when some key went down this frame: a key-driven Update asks this
    /// before it looks through its keys.
    bool AnyKeyDown() const { return anyDown_; }
    bool GetMouseButtonDown() const { return pointerDown_; }
    bool GetMouseButtonUp() const { return pointerUp_; }
    bool GetMouseButton() const { return pointerHeld_; }
    /// Screen pixels, origin top-left.
    Vector3 mousePosition() const { return mouse_; }
    const std::string& typedText() const { return typed_; }

    /// A component whose Update only answers key presses rests until one:
    /// `wake` runs at the first key that goes down in a frame, before Update.
    void WakeOnKeyDown(Component* owner, std::function<void()> wake) { keyWakes_.Add(owner, std::move(wake)); }

    /// Clears the per-frame flags, then applies this frame's events.
    void BeginFrame() {
        // Most frames have no key press to forget.
        if (anyDown_) down_.fill(false);
        anyDown_ = false;
        pointerDown_ = pointerUp_ = false;
        typed_.clear();
    }
    void Apply(const InputEvent& e);

private:
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Digit9) + 1;
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> held_{};
    bool anyDown_ = false;  // a key went down since the last BeginFrame
    bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
    Vector3 mouse_;
    std::string typed_;
    WakeList keyWakes_;
};

}  // namespace platform
