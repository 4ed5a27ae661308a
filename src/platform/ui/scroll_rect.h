#pragma once
// ScrollRect: a view onto content taller (or wider) than itself.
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
    /// 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition() const { return vertical_; }
    void SetVerticalNormalizedPosition(float v) { vertical_ = std::clamp(v, 0.0f, 1.0f); }

private:
    float vertical_ = 1;
};

}  // namespace platform
