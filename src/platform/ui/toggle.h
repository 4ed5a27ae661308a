#pragma once
// Toggle: a switch that flips on each press and tells its listeners. Its
// graphic (the "on" look) is shown while it is on and hidden while it is off.
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/graphic.h"

namespace platform {

class Toggle : public Component {
public:
    bool interactable = true;
    Ref<Graphic> graphic;  // may be left unset
    bool isOn() const { return on_; }
    /// Sets the state; listeners hear about a change.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { on_ = value; }
    void AddListener(std::function<void(bool)> fn) { listeners_.push_back(std::move(fn)); }
    void LateUpdate() override;
    void OnPointerClick() override {
        if (interactable) SetIsOn(!on_);
    }
    bool TakesPress() const override { return interactable; }

private:
    bool on_ = true;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace platform
