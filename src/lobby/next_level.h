#pragma once
// next_level: controls that step through the scenes by build index: the next
// one, the previous one, or the first (the splash). Past either end the step
// is logged and nothing loads.
#include "platform/scene/component.h"

namespace game {

class next_level : public platform::Component {
public:
    next_level();
    void next_levl();
    void back_levl();
    void scene_name();
};

}  // namespace game
