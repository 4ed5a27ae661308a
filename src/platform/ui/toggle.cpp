/*
 * SetIsOn stores the state before notifying; LateUpdate only copies it into alpha.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/world.h"

namespace platform {

void Toggle::SetIsOn(bool value) {
    if (on_ == value) return;
    on_ = value;
    // A listener may call AddListener mid-loop; the copy keeps the iterators valid.
    auto copy = listeners_;
    for (auto& fn : copy) World::Guard(this, "switch change", [&] { fn(on_); });
}

void Toggle::LateUpdate() {
    if (Graphic* g = graphic.get()) g->color.a = on_ ? 1.0f : 0.0f;
}

}  // namespace platform
