#include "bonus/bonus_prize.h"

#include "core/sound_fx_manager.h"
#include "core/wallet.h"

namespace game {

void PayBonusPrize(int32_t reward, CoinsUpdate* coinsDisplay) {
    PlaySound(&SoundFxManager::WinSound);
    // A live lobby shows the new balance through the wallet's event.
    Wallet::Credit(reward);
    if (coinsDisplay) coinsDisplay->ShowBalance();
}

}  // namespace game
