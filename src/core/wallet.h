#pragma once
// Wallet: the one owner of the coin balance (Game::noOfCoinsLeft). Every
// change of the balance goes through it: a bet is debited, a win or a reward
// credited, a balance set outright. Each change saturates at the 32-bit
// limits, is written into the preference store together with the change that
// caused it (under "Coins Left", so a flush that saves the cause saves the
// balance too), and is announced to the displays, which only show it.
#include <cstdint>

#include "core/game_event.h"

namespace game {

class Wallet {
public:
    /// Raised after every change with the balance before and after it. The
    /// balance displays listen: the plain ones show the new balance at once,
    /// the counting ones start their count-up at the balance before it.
    static inline thread_local GameEvent<int32_t, int32_t> OnBalanceChanged;

    static int32_t Balance();
    /// Takes a bet; no balance check, the balance may go below zero.
    static void Debit(int32_t coins);
    static void Credit(int32_t coins);
    static void Set(int32_t balance);

    /// Reads the stored balance; without one the balance stays as it is.
    static void Load();
    /// The balance of a fresh game world, not written anywhere.
    static void RestoreStartBalance();

private:
    static void Change(int32_t balance);
};

}  // namespace game
