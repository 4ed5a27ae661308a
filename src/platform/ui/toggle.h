#pragma once
// Toggle: a switch that flips on each press and tells its listeners.
#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Toggle : public Component {
public:
    bool interactable = true;
    bool isOn() const { return on_; }
    /// Sets the state; listeners hear about a change.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { on_ = value; }
    void AddListener(std::function<void(bool)> fn) { listeners_.push_back(std::move(fn)); }
    void OnPointerClick() override {
        if (interactable) SetIsOn(!on_);
    }

private:
    bool on_ = true;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace platform
