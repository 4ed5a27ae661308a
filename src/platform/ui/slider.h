#pragma once
// Slider: a value from 0 to 1 set by pressing on a horizontal track and
// dragging along it. The track is `width` local units long, centred on the
// object (its pick area covers it); the left end is 0 and the right end 1. A
// press sets the value under the pointer at once, and the value follows the
// pointer until it is let go, also beyond the ends (held there). Listeners
// hear every change; the fill image and the knob show the value after every
// frame's updates. With the keyboard focus on it, Left and Minus take a
// tenth off, Right and Plus add a tenth, and Enter and Space do nothing (a
// press at its middle would set one half).
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"

namespace platform {

class Slider : public Component {
public:
    bool interactable = true;
    float width = 2;
    /// 0: any value; otherwise the value snaps to whole multiples of 1/steps (100: whole percents).
    int steps = 0;
    Ref<Image> fill;          // a horizontally filled image over the track; may be left unset
    Ref<Transform> handle;    // the knob, a child placed along the track; may be left unset

    float value() const { return value_; }
    /// Sets the value (clamped to 0..1, snapped to the steps); listeners hear about a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void AddListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }
    bool dragging() const { return dragging_; }
    /// The world point of the track where the value `v` lies (where the knob then sits).
    Vector3 TrackPoint(float v) const;

    bool TakesPress() const override { return interactable; }
    bool OnFocusedKey(KeyCode key) override;
    void OnPointerDown() override;
    void OnPointerUp() override { dragging_ = false; }
    void OnDisable() override { dragging_ = false; }
    void Update() override;
    void LateUpdate() override;

private:
    /// The value under the pointer; false when no camera shows the pointer's place.
    bool ValueAtPointer(float& v) const;

    float value_ = 1;
    bool dragging_ = false;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace platform
