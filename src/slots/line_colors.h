#pragma once
// LineColors: the colour of each payline, indexed by the line's position.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace game {

class LineColors : public platform::Component {
public:
    static inline thread_local platform::Ref<LineColors> instance;

    std::vector<platform::Color> lineColors;

    void Awake() override;
};

}  // namespace game
