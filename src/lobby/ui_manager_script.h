#pragma once
// UIManagerScript: the lobby's video offer and congratulation dialog (see
// RewardDialogs). The machine's buttons ignore presses while its offer shows.
#include "lobby/reward_dialogs.h"

namespace game {

class UIManagerScript : public RewardDialogs {
public:
    /// The offer to watch a video for coins is showing.
    static inline thread_local bool isVideoPannelShowing = false;
    /// The offer was made at the present low balance.
    static inline thread_local bool isVideoPannelOffered = false;

protected:
    bool& ShowingFlag() override { return isVideoPannelShowing; }
    bool& OfferedFlag() override { return isVideoPannelOffered; }
};

}  // namespace game
