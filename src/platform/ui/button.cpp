/*
 * Runs press listeners through the world's guard and writes the state's colour to a graphic after
 * each frame's updates, overwriting whatever colour it had, alpha included.
 */
#include "platform/ui/button.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    auto copy = listeners_;  // a listener may change the list
    for (auto& fn : copy) World::Guard(this, "button press", fn);
}

Color Button::CurrentColor() const {
    if (!interactable) return colors.disabledColor;
    return held_ ? colors.pressedColor : colors.normalColor;
}

void Button::LateUpdate() {
    Graphic* g = targetGraphic.get();
    if (!g) {
        // Looked up only while the cached reference is empty.
        if (!ownGraphic_) ownGraphic_ = GetComponent<Graphic>();
        g = ownGraphic_.get();
    }
    if (g) g->color = CurrentColor();
}

}  // namespace platform
