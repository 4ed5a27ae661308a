/*
 * Turns pointer presses, drags and focus keys into a value from 0 to 1. Pointer and arrow input
 * goes through SetValue, which clamps, snaps and notifies; LateUpdate then copies the value to the
 * fill and knob. A press starts the drag, and Update carries it on while the button is held.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

void Slider::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // With 100 steps, 0.256 becomes 25.6, rounds to 26 and gives 0.26.
    if (steps > 0) v = std::round(v * static_cast<float>(steps)) / static_cast<float>(steps);
    // Compared after snapping, so a drag within one step tells no listener.
    if (v == value_) return;
    value_ = v;
    // A listener may add another during the loop; the copy keeps the iteration valid.
    auto copy = listeners_;
    for (auto& fn : copy) World::Guard(this, "slider change", [&] { fn(value_); });
}

void Slider::SetValueWithoutNotify(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

bool Slider::ValueAtPointer(float& v) const {
    World& w = World::Current();
    const Vector3 mouse = w.input().mousePosition();
    Vector3 at;
    if (!w.ScreenToWorld(mouse.x, mouse.y, gameObject()->layer(), at) || width <= 0) return false;
    // At width 2, local x 0.5 gives 0.75. Beyond the track's ends the result leaves 0..1, and
    // SetValue clamps it.
    v = transform()->InverseTransformPoint(at).x / width + 0.5f;
    return true;
}

Vector3 Slider::TrackPoint(float v) const {
    return transform()->TransformPoint({(std::clamp(v, 0.0f, 1.0f) - 0.5f) * width, 0, 0});
}

void Slider::OnPointerDown() {
    if (!interactable) return;
    dragging_ = true;
    if (float v; ValueAtPointer(v)) SetValue(v);
}

void Slider::Update() {
    if (!dragging_) return;
    if (!interactable || !World::Current().input().GetMouseButton()) {
        dragging_ = false;
        return;
    }
    if (float v; ValueAtPointer(v)) SetValue(v);
}

void Slider::LateUpdate() {
    if (Image* f = fill.get()) {
        f->filled = true;
        f->fillMethod = FillMethod::Horizontal;
        f->fillAmount = value_;
    }
    if (Transform* h = handle.get()) {
        Vector3 p = h->localPosition();
        p.x = (value_ - 0.5f) * width;
        h->SetLocalPosition(p);
    }
}

bool Slider::OnFocusedKey(KeyCode key) {
    if (!interactable) return false;
    switch (key) {
        case KeyCode::LeftArrow:
        case KeyCode::Minus: SetValue(value_ - 0.1f); return true;
        case KeyCode::RightArrow:
        case KeyCode::Plus: SetValue(value_ + 0.1f); return true;
        case KeyCode::Return:
        case KeyCode::Space: return true;
        default: return false;
    }
}

}  // namespace platform
