/*
 * Shows a chest's state and links the board to the panel: a press goes to the board, which calls
 * Open with the drawn reward, and Open passes it to the panel at once while RevealReward runs on
 * its own timing.
 */
#include "bonus/treasure_hunt_slot.h"

#include "bonus/mini_game_reward.h"
#include "bonus/tersure_script.h"
#include "bonus/treasure_hunt.h"
#include "core/coins.h"

namespace game {

void TreasureHunt_Slot::ResetSlot() {
    // A RevealReward left from the previous round would otherwise still call RoundFinished and
    // unlock the board during a new one.
    StopAllCoroutines();
    reward.reset();
    _ClosedState->SetActive(true);
    _OpenState_Empty->SetActive(false);
    _OpenState_Full->SetActive(false);
    _OnReset.Invoke();
}

void TreasureHunt_Slot::Open(MiniGame_Reward* r) {
    reward = r;
    // The doubled multiplier stays in the entry for the rest of the scene.
    if (r) r->multiPlexer = SatMul(r->multiPlexer, 2);
    _ClosedState->SetActive(false);
    (r ? _OpenState_Full : _OpenState_Empty)->SetActive(true);
    (r ? _OnOpenFull : _OnOpenEmpty).Invoke();
    // Must follow the doubling, since the panel multiplies the stake by the entry's current value.
    TersureScript::instance->CollectReward(r);
    StartCoroutine(RevealReward(), "RevealReward");
}

platform::Routine TreasureHunt_Slot::RevealReward() {
    co_await platform::WaitForSeconds{_TimeCollectReward};
    if (reward) reward->Show(transform());
    co_await platform::WaitForSeconds{_TimeNewRound};
    // Reached for an empty chest as well, which waits both delays without showing a reward.
    if (board) board->RoundFinished();
}

bool TreasureHunt_Slot::TakesPress() const { return board && board->CanPick(this); }

void TreasureHunt_Slot::OnPointerClick() {
    if (board) board->OnSlotSelected(this);
}

}  // namespace game
