#pragma once
// TersureScript: the treasure pick panel. The spin's win is the stake; the
// player opens one chest of the board: a reward multiplies the stake by its
// (freshly doubled) multiplier and collects 2 seconds later, an empty chest
// loses it and closes 2 seconds later. The collect doubles the stake once
// more, pays it into the balance as the spin's win and slides the panel out.
// Products saturate at 2,147,483,647.
//
// Keys, once the panel has slid in, each pressing its control as a pointer
// would: 1 to 9 open the chest of that number (counted in rows from the top
// left), Space, Enter and Escape press the close control.
#include <cstdint>

#include "bonus/stake_tween.h"
#include "core/game_event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/text.h"
#include "slots/win_panel.h"

namespace game {

class MiniGame_Reward;
class TreasureHunt;

class TersureScript : public WinPanel {
public:
    static inline thread_local platform::Ref<TersureScript> instance;
    /// A chest has been opened in the current treasure game.
    static inline thread_local bool isOpen = false;

    int32_t startPrize = 0;
    /// The found multiplier followed by "x", or nothing.
    platform::Ref<platform::Text> toastText;
    GameEvent<> _OnFailure;
    GameEvent<> _OnSucess;
    platform::Ref<platform::Text> betLabel;
    /// The stake, counted under the name "currentWin".
    int32_t currentWin = 0;
    /// The chest board (its chests take the number keys) and the close control (Space, Enter, Escape).
    platform::Ref<TreasureHunt> board;
    platform::Ref<platform::BoxCollider> closeControl;

    TersureScript();

    void Awake() override;
    void Update() override;
    /// Closing the game pays the stake still held, as the panel would.
    void OnApplicationQuit() override;

    /// Starts a treasure game with stake `val`.
    void InitBet(int32_t val) override;
    /// The opened chest's reward (null: an empty chest).
    void CollectReward(MiniGame_Reward* r);
    /// Collect: doubles the stake, pays it and closes the panel.
    void Correct();
    /// The close control: pays the stake without the collect's doubling.
    void CorrectTestClose();

    /// Counts the stake to `val` in half a second.
    void TweenBet(int32_t val);
    void OnUpdateBet();

private:
    void Failure();
    /// Pays currentWin, slides the panel out and ends the game.
    void PayAndClose();

    StakeTween stakeTween_;
    // A game is under way from InitBet with a stake until its collect: a
    // second collect of the same game (a second press before the panel has
    // gone) neither pays nor clears the win shown.
    bool playing_ = false;
};

}  // namespace game
