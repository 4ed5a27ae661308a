#pragma once
// WheelTeasure: the treasure wheel panel. The spin's win is the stake; a
// spin of the prize wheel that stops on a winning slice doubles it, a losing
// slice (multiplier 0) loses it and closes the panel 2 seconds later. The
// collect doubles a won stake once more, pays it into the balance as the
// spin's win and slides the panel out; its label says what it pays.
// Products saturate at 2,147,483,647.
//
// Keys, once the panel has slid in and while the wheel is not turning, each
// pressing its control as a pointer would: Space and Enter press SPIN until
// the wheel has been spun and COLLECT once it has stopped; Escape presses COLLECT.
#include <cstdint>

#include "bonus/stake_tween.h"
#include "core/game_event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/text.h"
#include "slots/win_panel.h"

namespace game {

class PrizeWheel;

class WheelTeasure : public WinPanel {
public:
    /// The wheel whose slices are read by index.
    platform::Ref<PrizeWheel> _Game;
    GameEvent<> _OnFailure;
    GameEvent<> _OnSucess;
    int32_t startPrize = 0;
    platform::Ref<platform::Text> betLabel;
    /// The collect control's label: "COLLECT" and what the collect pays (may be left unset).
    platform::Ref<platform::Text> collectLabel;
    /// The stake, counted under the name "currentWin".
    int32_t currentWin = 0;
    /// The wheel stopped on a winning slice in this game.
    bool hasWon = false;
    /// The spin and collect controls, pressed by the keys.
    platform::Ref<platform::BoxCollider> spinControl;
    platform::Ref<platform::BoxCollider> collectControl;

    WheelTeasure();
    void Update() override;
    /// Closing the game pays the stake still held, as the collect would.
    void OnApplicationQuit() override;

    /// Starts a wheel game with stake `val`.
    void InitBet(int32_t val) override;
    /// The slice the wheel stopped on.
    void CollectReward(int32_t index);
    /// Collect: pays the stake (doubled when won) and closes the panel.
    void Correct();

    /// Counts the stake to `val` in half a second.
    void TweenBet(int32_t val);
    void OnUpdateBet();

private:
    void Failure();
    /// What the collect pays now: the stake where its count ends, doubled when won.
    int32_t Payout() const;
    void ShowPayout();

    StakeTween stakeTween_;
    // A game is under way (from InitBet with a stake until its collect): the keys act.
    bool playing_ = false;
    // The wheel has stopped on a slice in this game.
    bool decided_ = false;
};

}  // namespace game
