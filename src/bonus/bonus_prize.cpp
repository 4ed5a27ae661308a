/*
 * Raises and saves the balance before the displays read it, so they show the new total, and a
 * missing display does not affect the payment.
 */
#include "bonus/bonus_prize.h"

#include "core/coins.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "lobby/main_screen.h"

namespace game {

void PayBonusPrize(int32_t reward, CoinsUpdate* coinsDisplay) {
    PlaySound(&SoundFxManager::WinSound);
    Game::noOfCoinsLeft = SatAdd(Game::noOfCoinsLeft, reward);
    Game::SaveGameSettings();
    if (MainScreen::instance) MainScreen::instance->UpdateGUI();
    if (coinsDisplay) coinsDisplay->CoinsLerb(Game::noOfCoinsLeft);
}

}  // namespace game
