#pragma once
// A bonus round's prize: paid into the balance with the win sound, saved at
// once, and shown by the lobby's balance when one is live and by the scene's
// coin display when it has one.
#include <cstdint>

#include "lobby/coins_update.h"

namespace game {

void PayBonusPrize(int32_t reward, CoinsUpdate* coinsDisplay);

}  // namespace game
