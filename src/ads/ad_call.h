#pragma once
// AdCall: lets any control start a rewarded video.
#include "platform/scene/component.h"

namespace game {

class AdCall : public platform::Component {
public:
    AdCall();
    void Rewarded();
};

}  // namespace game
