/*
 * Takes one treasure round from stake to payout. InitBet sets the stake, Update turns keys into
 * pointer presses, and CollectReward, called by the opened chest, moves the stake and schedules
 * Correct. Correct or the close control then ends in PayAndClose, which credits currentWin and
 * resets the panel through InitBet(0). The playing_ flag gates the keys and both ways of closing,
 * so a round is paid once.
 */
#include "bonus/tersure_script.h"

#include <string>
#include <vector>

#include "bonus/mini_game_reward.h"
#include "bonus/treasure_hunt.h"
#include "bonus/treasure_hunt_slot.h"
#include "core/coins.h"
#include "core/format_thousands.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "slots/slot_manager.h"

namespace game {
namespace {
constexpr float kCountSeconds = 0.5f;
constexpr float kCollectDelay = 2;
}  // namespace

TersureScript::TersureScript() {
    // Invoke, IsInvoking and CancelInvoke in this class use the same string "Correct", so a rename
    // has to change them all.
    Expose("Correct", [this] { Correct(); });
    Expose("CorrectTestClose", [this] { CorrectTestClose(); });
}

void TersureScript::Awake() { instance = this; }

void TersureScript::Update() {
    if (!playing_ || !SlotManager::instance->PanelInPlace(*transform())) return;
    auto& world = platform::World::Current();
    const platform::Input& input = world.input();
    using platform::KeyCode;
    if (input.GetKeyDown(KeyCode::Space) || input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Escape)) {
        if (closeControl) world.PressAsPointer(*closeControl);
        // Returning here lets a close key win over a chest key pressed in the same frame.
        return;
    }
    if (!board) return;
    static constexpr KeyCode kChestKeys[] = {KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3,
                                             KeyCode::Digit4, KeyCode::Digit5, KeyCode::Digit6,
                                             KeyCode::Digit7, KeyCode::Digit8, KeyCode::Digit9};
    // The chests in play, in the board's order.
    const std::vector<TreasureHunt_Slot*> chests = board->_Slots->GetComponentsInChildren<TreasureHunt_Slot>();
    // Key 1 is chests[0]; with six chests in play, keys 7 to 9 do nothing.
    for (size_t i = 0; i < std::size(kChestKeys) && i < chests.size(); ++i) {
        auto* collider = chests[i]->GetComponent<platform::BoxCollider>();
        if (input.GetKeyDown(kChestKeys[i]) && collider) world.PressAsPointer(*collider);
    }
}

void TersureScript::InitBet(int32_t val) {
    // A count left running would go on writing to currentWin after the new stake is set.
    stakeTween_.Stop();
    playing_ = val != 0;
    startPrize = val;
    currentWin = val;
    betLabel->text = FormatThousands(val);
    isOpen = false;
}

void TersureScript::CollectReward(MiniGame_Reward* r) {
    toastText->text = r ? std::to_string(r->multiPlexer) + "x" : std::string();
    if (r && r->multiPlexer != 0) {
        // An entry of 3 arrives here already doubled to 6 by the chest's Open: a stake of 100
        // counts to 600, and Correct then pays 1,200.
        TweenBet(SatMul(r->multiPlexer, currentWin));
        Invoke("Correct", kCollectDelay);
        _OnSucess.Invoke();
    } else {
        Failure();
    }
}

void TersureScript::Failure() {
    _OnFailure.Invoke();
    // Zeroed at once, so that quitting during the delay pays nothing.
    currentWin = 0;
    TweenBet(0);
    Invoke("Correct", kCollectDelay);
}

void TersureScript::Correct() {
    if (!playing_) return;
    // Must precede the doubling: in the middle of a count currentWin holds a passing value, not
    // the win.
    stakeTween_.Finish(currentWin);
    currentWin = SatMul(currentWin, 2);
    PayAndClose();
}

void TersureScript::CorrectTestClose() {
    if (!playing_) return;
    stakeTween_.Finish(currentWin);
    PayAndClose();
}

void TersureScript::PayAndClose() {
    // Whichever control closes the game first pays; the pending automatic collect is dropped.
    CancelInvoke("Correct");
    SlotManager::instance->CreditPanelWin(currentWin);
    SlotManager& slots = *SlotManager::instance;
    // A slide-in still running would fight the slide-out frame by frame.
    slots.StopCoroutine("ShowTerasurePannel");
    slots.StartCoroutine(slots.HideTersurePannel(), "HideTersurePannel");
    // Comes last because it zeroes currentWin, which the credit above still needs.
    InitBet(0);
}

void TersureScript::OnApplicationQuit() {
    if (currentWin == 0) return;
    // A chest already opened pays as its automatic collect would; else the stake as it stands.
    if (IsInvoking("Correct"))
        Correct();
    else
        CorrectTestClose();
}

void TersureScript::TweenBet(int32_t val) {
    stakeTween_.Run(this, "currentWin", currentWin, val, kCountSeconds, [this] { OnUpdateBet(); });
}

void TersureScript::OnUpdateBet() { betLabel->text = FormatThousands(currentWin); }

}  // namespace game
