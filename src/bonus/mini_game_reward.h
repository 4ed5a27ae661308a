#pragma once
// MiniGame_Reward: one possible reward of the chest board or one slice of the
// prize wheel: a draw weight and a stake multiplier (0 loses).
#include <cstdint>

#include "core/game_event.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace game {

class MiniGame_Reward : public platform::Component {
public:
    /// Draw weight; entries at 0 or below take no part.
    float Probability = 1;
    /// The stake multiplier; 0 is a losing entry.
    int32_t multiPlexer = 0;
    /// When shown, the entry's picture is placed on the chest that revealed it.
    bool _AttachToCaller = true;
    GameEvent<> _OnRewarded;

    /// Shows the entry (on `caller` when attached and given) and fires _OnRewarded.
    void Show(platform::Transform* caller);
    void Hide();
};

}  // namespace game
