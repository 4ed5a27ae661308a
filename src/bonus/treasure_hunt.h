#pragma once
// TreasureHunt: the chest board of the treasure pick. Each time it is enabled
// it sets itself up one frame later: every reward entry hidden, the chests in
// play closed. Picking a chest draws a reward for it, weighted by the entries'
// probabilities plus one empty share per chest beyond the number of entries.
// One chest per treasure game (TersureScript::isOpen).
#include <cstdint>
#include <vector>

#include "core/game_event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

namespace game {

class MiniGame_Reward;
class TreasureHunt_Slot;

class TreasureHunt : public platform::Component {
public:
    /// Container of the chests.
    platform::Ref<platform::GameObject> _Slots;
    /// Chests in play, from the first; -1: all.
    int32_t _InitialSlots = -1;
    /// Reward entries in play, from the first; -1: all.
    int32_t _MaxRewardsPerGame = -1;
    /// Container of the reward entries.
    platform::Ref<platform::GameObject> _Rewards;
    /// Set up one frame after every enable.
    bool _SetupOnEnable = true;
    GameEvent<> _OnGameStart;

    /// Chests still closed, in hierarchy order.
    std::vector<platform::Ref<TreasureHunt_Slot>> closedSlots;
    /// The chest being opened during a pick.
    platform::Ref<TreasureHunt_Slot> openingSlot;
    /// Reward entries still to be found, in hierarchy order.
    std::vector<platform::Ref<MiniGame_Reward>> availableRewards;

    void OnEnable() override;

    void SetupGame();
    /// A chest was pressed.
    void OnSlotSelected(TreasureHunt_Slot* slot);
    /// True while a press on the chest would open it: it is closed and no
    /// chest has been opened in this treasure game.
    bool CanPick(const TreasureHunt_Slot* slot) const;
    /// Picks one of the closed chests at random; false when no pick was made
    /// (board not set up yet, a chest already opened in this game, none left).
    bool OpenRandomSlot();
    /// The opened chest has shown its reward and waited its delay.
    void RoundFinished();

private:
    platform::Routine SetupNextFrame();
    /// Draws from the available entries (null: an empty chest) and removes the one drawn.
    MiniGame_Reward* DrawReward();

    bool roundRunning_ = false;
};

}  // namespace game
