/*
 * Shows the balance through the shared static coins, which is the displayed value and may trail
 * Game::noOfCoinsLeft during a count. A credit is expected to reach the wallet listener first,
 * which notes the old balance, and then the jackpot's coin event, which starts the count from it.
 * Redraws go through OnUpdateBet, which also submits the score while the player is logged in.
 */
#include "lobby/coins_update.h"

#include "core/format_thousands.h"
#include "core/game.h"
#include "core/wallet.h"
#include "lobby/balance_count.h"
#include "online/account_controller.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "slots/jackpot_manager_script.h"

namespace game {

CoinsUpdate::CoinsUpdate() {
    Expose("RestartScene", [this] { RestartScene(); });
}

void CoinsUpdate::OnEnable() {
    // Loading comes first because the shown value and the starting point are both taken from
    // noOfCoinsLeft.
    Game::LoadGameSettings();
    JackpotManagerScript::OnCoinsTextUpdate.Add(this, [this](int32_t total) { CoinsLerb(total); });
    // A credit from 1,000 to 1,500 stores 1,000 here; the coin event carrying 1,500 then counts up
    // from that stored value.
    Wallet::OnBalanceChanged.Add(this, [this](int32_t previous, int32_t) { countFrom_ = previous; });
    coins = Game::noOfCoinsLeft;
    countFrom_ = coins;
    OnUpdateBet();
}

void CoinsUpdate::OnDisable() {
    JackpotManagerScript::OnCoinsTextUpdate.Remove(this);
    Wallet::OnBalanceChanged.Remove(this);
    Game::SaveGameSettings();
}

void CoinsUpdate::Start() {
    if (coins <= 0 && outOfCoinsPanel) outOfCoinsPanel->SetActive(true);
}

void CoinsUpdate::CoinsLerb(int32_t target) { TweenBet(target); }

void CoinsUpdate::TweenBet(int32_t val) {
    // The count may outlive this component, so its callback holds a Ref and checks it before use.
    platform::Ref<CoinsUpdate> self(this);
    CountBalanceTo(gameObject(), coins, countFrom_, val, [self] {
        if (self) self->OnUpdateBet();
    });
}

void CoinsUpdate::ShowBalance() {
    coins = Game::noOfCoinsLeft;
    OnUpdateBet();
}

void CoinsUpdate::OnUpdateBet() {
    texMesh->text = FormatThousands(coins);
    platform::Log::Info("here");
    if (coins <= 0 && outOfCoinsPanel) outOfCoinsPanel->SetActive(true);
    if (AccountController::HasLogedIn) {
        platform::Log::Info("hereeeee");
        SendLeaderboard(coins);
    }
}

void CoinsUpdate::SendLeaderboard(int32_t score) {
    // During the count animation this runs every frame; the client sends only
    // the latest of the submissions still waiting, so the final balance is the
    // last one the service receives.
    platform::World::Current().services().Get<platform::BackendClient>().UpdatePlayerStatistic(
        "CoinsRanking", score, [] { platform::Log::Info("Successufull leaderboard sent"); },
        [](const platform::BackendError& e) { platform::Log::Error(e.Report()); });
}

void CoinsUpdate::RestartScene() {
    auto& scenes = platform::World::Current().scenes();
    scenes.LoadScene(scenes.GetActiveScene().name);
}

}  // namespace game
