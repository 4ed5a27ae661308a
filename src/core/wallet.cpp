/*
 * Routes debits, credits and outright sets through Change, while Load and RestoreStartBalance
 * write the field directly and so announce nothing.
 */
#include "core/wallet.h"

#include "core/coins.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {

int32_t Wallet::Balance() { return Game::noOfCoinsLeft; }

void Wallet::Debit(int32_t coins) { Change(SatSub(Game::noOfCoinsLeft, coins)); }

void Wallet::Credit(int32_t coins) { Change(SatAdd(Game::noOfCoinsLeft, coins)); }

void Wallet::Set(int32_t balance) { Change(balance); }

void Wallet::Change(int32_t balance) {
    const int32_t previous = Game::noOfCoinsLeft;
    Game::noOfCoinsLeft = balance;
    // Runs after the field is set, because it reads the balance from there, and before the
    // listeners, so they find the new balance already stored.
    Game::SaveGameSettings();
    OnBalanceChanged.Invoke(previous, balance);
}

void Wallet::Load() {
    Game::noOfCoinsLeft = platform::World::Current().prefs().GetInt(Game::kCoinsKey, Game::noOfCoinsLeft);
}

void Wallet::RestoreStartBalance() { Game::noOfCoinsLeft = Game::kStartBalance; }

}  // namespace game
