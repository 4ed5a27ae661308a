#pragma once
// TreasureHunt_Slot: one chest of the chest board. Pressing it (it needs a box
// collider) asks the board to open it; opened, it shows the full or the empty
// look and hands its reward to the treasure panel.
#include "core/game_event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

namespace game {

class MiniGame_Reward;
class TreasureHunt;

class TreasureHunt_Slot : public platform::Component {
public:
    platform::Ref<platform::GameObject> _ClosedState;
    platform::Ref<platform::GameObject> _OpenState_Empty;
    platform::Ref<platform::GameObject> _OpenState_Full;
    GameEvent<> _OnReset;
    GameEvent<> _OnOpenEmpty;
    GameEvent<> _OnOpenFull;
    /// Seconds from the opening to showing the reward on the chest.
    float _TimeCollectReward = 0;
    /// Seconds from showing the reward to the board's next round.
    float _TimeNewRound = 0;
    /// The reward found, once opened (empty for an empty chest).
    platform::Ref<MiniGame_Reward> reward;
    /// The board the chest belongs to, set by the board's set-up.
    platform::Ref<TreasureHunt> board;

    /// Closed look, no reward.
    void ResetSlot();
    /// Opens the chest with `r` (may be null): doubles r's multiplier for good,
    /// shows the matching look and pays through the treasure panel.
    void Open(MiniGame_Reward* r);

    void OnPointerClick() override;
    bool TakesPress() const override;

private:
    platform::Routine RevealReward();
};

}  // namespace game
