#pragma once
// VideoRewardSource: where the lobby asks for a rewarded video. The ads
// manager is the one source; the lobby knows it only by this.
#include "platform/scene/component.h"

namespace game {

class VideoRewardSource : public platform::Component {
public:
    /// Shows a rewarded video when one is loaded, else starts loading one.
    virtual void ShowVideoReward() = 0;
};

}  // namespace game
