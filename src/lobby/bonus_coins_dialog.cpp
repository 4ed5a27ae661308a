/*
 * Credits a reward, passes the new balance to the main screen, then hides the dialog and reloads
 * the scene through a delayed call by name.
 */
#include "lobby/bonus_coins_dialog.h"

#include "core/game.h"
#include "core/wallet.h"
#include "lobby/main_screen.h"
#include "platform/scene/world.h"

namespace game {
namespace {
constexpr float kReloadDelay = 0.5f;
}  // namespace

BonusCoinsDialog::BonusCoinsDialog() {
    Expose("RestartScene", [this] { RestartScene(); });
}

void BonusCoinsDialog::Start() { Dialog()->SetActive(false); }

void BonusCoinsDialog::Pay() {
    Wallet::Credit(rewardedAmount);
    // The field already includes the reward here: a balance of 1000 and a reward of 500 pass 1500.
    MainScreen::instance->CoinsLerb(Game::noOfCoinsLeft);
}

void BonusCoinsDialog::PayAndClose() {
    Pay();
    Dialog()->SetActive(false);
    Invoke("RestartScene", kReloadDelay);
}

void BonusCoinsDialog::RestartScene() {
    auto& scenes = platform::World::Current().scenes();
    scenes.LoadScene(scenes.GetActiveScene().buildIndex);
}

}  // namespace game
