#pragma once
// ScrollRect: a view of `viewSize` onto content taller than itself. The
// content's top sits at the view's top when the vertical position is 1 and its
// bottom at the view's bottom when it is 0; the view places the content (a
// child of the view's object) after every frame's updates. The arrow keys
// scroll it while it is active.
#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace platform {

class ScrollRect : public Component {
public:
    Ref<Transform> content;
    Vector3 viewSize = {4, 4, 0};
    float contentHeight = 0;
    /// World units per second the arrow keys move the content.
    float keyScrollSpeed = 6;

    /// 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition() const { return vertical_; }
    void SetVerticalNormalizedPosition(float v) { vertical_ = std::clamp(v, 0.0f, 1.0f); }

    void Update() override;
    void LateUpdate() override;

private:
    float vertical_ = 1;
};

}  // namespace platform
