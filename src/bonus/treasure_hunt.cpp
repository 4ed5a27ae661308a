/*
 * Keeps the lists of closed chests and undrawn rewards and decides what a picked chest holds.
 * SetupGame fills both lists; a press or OpenRandomSlot goes through OnSlotSelected, which locks
 * the board, draws and hands the result to the chest. Two locks must both be clear for the next
 * pick: TersureScript::isOpen, released by the panel's InitBet, and roundRunning_, released by
 * RoundFinished or a new set-up.
 */
#include "bonus/treasure_hunt.h"

#include <algorithm>

#include "bonus/mini_game_reward.h"
#include "bonus/tersure_script.h"
#include "bonus/treasure_hunt_slot.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"

namespace game {

void TreasureHunt::OnEnable() {
    if (_SetupOnEnable) StartCoroutine(SetupNextFrame(), "SetupNextFrame");
}

platform::Routine TreasureHunt::SetupNextFrame() {
    co_await platform::NextFrame{};
    SetupGame();
}

void TreasureHunt::SetupGame() {
    roundRunning_ = false;
    openingSlot.reset();

    availableRewards.clear();
    for (MiniGame_Reward* r : _Rewards->GetComponentsInChildren<MiniGame_Reward>(true)) {
        // The limit counts entries before those without probability are dropped: with a limit of 3
        // and one zero among the first three, two remain and the fourth does not move up.
        if (_MaxRewardsPerGame >= 0 && std::ssize(availableRewards) >= _MaxRewardsPerGame) break;
        availableRewards.emplace_back(r);
    }
    // Hiding comes before the erase so that entries with no probability are hidden too.
    for (auto& r : availableRewards) r->Hide();
    std::erase_if(availableRewards, [](const platform::Ref<MiniGame_Reward>& r) { return r->Probability <= 0; });

    closedSlots.clear();
    for (TreasureHunt_Slot* slot : _Slots->GetComponentsInChildren<TreasureHunt_Slot>(true)) {
        slot->board = this;
        const bool inPlay = _InitialSlots < 0 || std::ssize(closedSlots) < _InitialSlots;
        slot->gameObject()->SetActive(inPlay);
        if (!inPlay) continue;
        slot->ResetSlot();
        closedSlots.emplace_back(slot);
    }
    _OnGameStart.Invoke();
}

bool TreasureHunt::CanPick(const TreasureHunt_Slot* slot) const {
    return !TersureScript::isOpen && !roundRunning_ &&
           std::any_of(closedSlots.begin(), closedSlots.end(), [slot](const auto& s) { return s.get() == slot; });
}

void TreasureHunt::OnSlotSelected(TreasureHunt_Slot* slot) {
    if (!CanPick(slot)) return;
    auto it = std::find(closedSlots.begin(), closedSlots.end(), platform::Ref<TreasureHunt_Slot>(slot));
    openingSlot = slot;
    TersureScript::isOpen = true;
    roundRunning_ = true;
    // Removed before the draw, so DrawReward counts only the chests that stay closed.
    closedSlots.erase(it);
    MiniGame_Reward* r = DrawReward();
    slot->Open(r);
    openingSlot.reset();
}

bool TreasureHunt::OpenRandomSlot() {
    // The same conditions as CanPick, so the pick below is not refused and true means a chest was
    // opened.
    if (TersureScript::isOpen || roundRunning_ || closedSlots.empty()) return false;
    const int n = static_cast<int>(closedSlots.size());
    OnSlotSelected(closedSlots[static_cast<size_t>(platform::World::Current().random().Range(0, n))].get());
    return true;
}

void TreasureHunt::RoundFinished() { roundRunning_ = false; }

MiniGame_Reward* TreasureHunt::DrawReward() {
    if (availableRewards.empty()) return nullptr;
    const int64_t empties = std::max<int64_t>(0, std::ssize(closedSlots) - std::ssize(availableRewards));
    float total = static_cast<float>(empties);
    for (const auto& r : availableRewards) total += r->Probability;
    // Example: 8 chests still closed and entries weighing 2, 1 and 1 give 5 empty shares and a
    // total of 9. An x of 2.5 falls to 0.5, then -0.5, and takes the second entry; an x of 7 is
    // still 3 after the last one, so the chest is empty.
    float x = platform::World::Current().random().Range(0.0f, total);
    for (auto it = availableRewards.begin(); it != availableRewards.end(); ++it) {
        const float p = (*it)->Probability;
        x -= p;
        if (x <= 0 && p > 0) {
            MiniGame_Reward* drawn = it->get();
            availableRewards.erase(it);
            return drawn;
        }
    }
    return nullptr;
}

}  // namespace game
