#pragma once
// MissionReward: the coins behind one claim button (a mission, the daily
// gift). A claim pays at the moment it is recorded, and the mission saves the
// claim and the new balance in the same write of the store: a game killed
// right after a claim keeps both, never one without the other, so a claim is
// paid exactly once. The notice that follows only shows what was paid.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class MissionReward : public platform::Component {
public:
    int32_t rewardedAmount = 0;
    /// Shown after the payment with "+N coins"; may be left unset.
    platform::Ref<platform::GameObject> noticePanel;
    platform::Ref<platform::Text> noticeText;

    /// Adds the reward to the balance (counted up on the lobby's display when
    /// there is one) and writes it to the store without saving it: the claim
    /// that calls this saves both together.
    void Pay();
    /// The reward behind a claim button, or null.
    static MissionReward* Of(const platform::Component* button);
};

}  // namespace game
