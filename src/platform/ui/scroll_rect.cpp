/*
 * Arrow keys change a normalised scroll position, which is turned into the content's local y after
 * the updates.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"

namespace platform {

void ScrollRect::Update() {
    const float overflow = contentHeight - viewSize.y;
    if (overflow <= 0) return;
    const Input& in = World::Current().input();
    // Dividing by the overflow turns distance into a fraction: 10 units of 200 give 0.05.
    const float step = keyScrollSpeed * Time::deltaTime() / overflow;
    if (in.GetKey(KeyCode::UpArrow)) SetVerticalNormalizedPosition(vertical_ + step);
    if (in.GetKey(KeyCode::DownArrow)) SetVerticalNormalizedPosition(vertical_ - step);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float overflow = std::max(0.0f, contentHeight - viewSize.y);
    Vector3 p = content->localPosition();
    // Position 1 shows the top; 0 raises the content by the whole overflow.
    p.y = viewSize.y / 2 + (1 - vertical_) * overflow;
    content->SetLocalPosition(p);
}

}  // namespace platform
