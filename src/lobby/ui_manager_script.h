#pragma once
// UIManagerScript: the lobby's reward-video offer. The slot's buttons ignore
// presses while the offer is showing.
#include "platform/scene/component.h"

namespace game {

class UIManagerScript : public platform::Component {
public:
    /// The offer to watch a video for coins is showing.
    static inline thread_local bool isVideoPannelShowing = false;
};

}  // namespace game
