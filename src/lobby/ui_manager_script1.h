#pragma once
// UIManagerScript1: the twin of UIManagerScript for a second screen, with
// flags of its own (see RewardDialogs).
#include "lobby/reward_dialogs.h"

namespace game {

class UIManagerScript1 : public RewardDialogs {
public:
    static inline thread_local bool isVideoPannelShowing = false;
    /// The offer was made at the present low balance.
    static inline thread_local bool isVideoPannelOffered = false;

protected:
    bool& ShowingFlag() override { return isVideoPannelShowing; }
    bool& OfferedFlag() override { return isVideoPannelOffered; }
};

}  // namespace game
