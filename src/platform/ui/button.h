#pragma once
// Button: press listeners, an interactable flag and a colour set. A press is
// a pointer press and release on the object's box collider. After each frame's
// updates the target graphic takes the colour the set gives for the button's
// state (normal, pressed or not interactable).
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/graphic.h"

namespace platform {

struct ColorBlock {
    Color normalColor = {1, 1, 1, 1};
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component {
public:
    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // tinted by the colour set; the first graphic on the object when unset

    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    /// Runs the listeners as a press would (when interactable).
    void Press();
    /// The colour the button shows now.
    Color CurrentColor() const;
    bool pressedNow() const { return held_; }

    void LateUpdate() override;
    void OnPointerDown() override { held_ = true; }
    void OnPointerUp() override { held_ = false; }
    void OnPointerClick() override { Press(); }
    bool TakesPress() const override { return interactable; }

private:
    std::vector<std::function<void()>> listeners_;
    bool held_ = false;
    // The object's first graphic, found once: it stays the first one for as long as it lives.
    Ref<Graphic> ownGraphic_;
};

}  // namespace platform
