/*
 * Plays a double-or-nothing round on a stake: InitBet arms it, CollectReward settles it by slice
 * index, and Correct pays it out and calls InitBet(0) to disarm the panel. The count writes into
 * currentWin itself, so mid-count that field is not the settled stake. CollectReward and Correct
 * therefore finish the count before using it on a win or a collect, while Payout asks for its end
 * value.
 */
#include "bonus/wheel_teasure.h"

#include <string>

#include "bonus/mini_game_reward.h"
#include "bonus/prize_wheel.h"
#include "core/coins.h"
#include "core/format_thousands.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "slots/slot_manager.h"

namespace game {
namespace {
constexpr float kCountSeconds = 0.5f;
constexpr float kLossCloseDelay = 2;
}  // namespace

WheelTeasure::WheelTeasure() {
    // Failure's delayed Invoke finds Correct by this name.
    Expose("Correct", [this] { Correct(); });
}

void WheelTeasure::Update() {
    if (!playing_ || !SlotManager::instance->PanelInPlace(*transform())) return;
    if (!decided_ && _Game && _Game->IsRoundRunning()) return;  // the wheel turns: its slice is coming
    auto& world = platform::World::Current();
    const platform::Input& input = world.input();
    using platform::KeyCode;
    platform::BoxCollider* control = nullptr;
    if (input.GetKeyDown(KeyCode::Space) || input.GetKeyDown(KeyCode::Return))
        control = decided_ ? collectControl.get() : spinControl.get();
    else if (input.GetKeyDown(KeyCode::Escape))
        control = collectControl.get();
    if (control) world.PressAsPointer(*control);
}

void WheelTeasure::InitBet(int32_t val) {
    // A count left running would keep writing its own steps over the new stake.
    stakeTween_.Stop();
    playing_ = val != 0;
    decided_ = false;
    startPrize = val;
    currentWin = val;
    betLabel->text = FormatThousands(val);
    hasWon = false;
    ShowPayout();
}

void WheelTeasure::CollectReward(int32_t index) {
    const auto& slices = _Game->rewards;
    // A bad index leaves decided_ and the stake untouched, so the stake can still be collected.
    if (index < 0 || static_cast<size_t>(index) >= slices.size()) {
        platform::Log::Error("WheelTeasure: the wheel stopped on slice " + std::to_string(index) + " of " +
                             std::to_string(slices.size()));
        return;
    }
    decided_ = true;
    if (slices[static_cast<size_t>(index)]->multiPlexer == 0) {
        Failure();
        return;
    }
    // Only a multiplier of 0 matters: every winning slice doubles the stake
    // (the stake as it ends, should an earlier count still be running).
    stakeTween_.Finish(currentWin);
    TweenBet(SatMul(currentWin, 2));
    _OnSucess.Invoke();
    // Set before ShowPayout, which reads it: a stake of 100 counts to 200 here, the label already
    // says 400, and Correct pays 400.
    hasWon = true;
    ShowPayout();
}

void WheelTeasure::Failure() {
    _OnFailure.Invoke();
    // Zeroed at once rather than by the count, so quitting during the close delay finds no stake
    // to pay.
    currentWin = 0;
    TweenBet(0);
    Invoke("Correct", kLossCloseDelay);
}

void WheelTeasure::Correct() {
    // A collect pressed while the automatic one is pending must not pay or close twice.
    CancelInvoke("Correct");
    stakeTween_.Finish(currentWin);
    if (hasWon) currentWin = SatMul(currentWin, 2);
    SlotManager::instance->CreditPanelWin(currentWin);
    SlotManager& slots = *SlotManager::instance;
    // A slide-in still running would fight the slide-out frame by frame.
    slots.StopCoroutine("ShowWheelPannel");
    slots.StartCoroutine(slots.HideWheelPannel(), "HideWheelPannel");
    // Clears the paid stake, so a later quit does not pay it again.
    InitBet(0);
}

void WheelTeasure::OnApplicationQuit() {
    if (currentWin != 0) Correct();
}

void WheelTeasure::TweenBet(int32_t val) {
    stakeTween_.Run(this, "currentWin", currentWin, val, kCountSeconds, [this] { OnUpdateBet(); });
}

void WheelTeasure::OnUpdateBet() {
    betLabel->text = FormatThousands(currentWin);
    ShowPayout();
}

int32_t WheelTeasure::Payout() const {
    const int32_t stake = stakeTween_.Final(currentWin);
    return hasWon ? SatMul(stake, 2) : stake;
}

void WheelTeasure::ShowPayout() {
    if (collectLabel) collectLabel->text = "COLLECT " + FormatThousands(Payout());
}

}  // namespace game
