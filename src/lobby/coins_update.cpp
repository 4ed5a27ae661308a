#include "lobby/coins_update.h"

#include <cmath>

#include "core/coins.h"
#include "core/game.h"
#include "online/account_controller.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "presentation/format_thousands.h"
#include "slots/jackpot_manager_script.h"

namespace game {
namespace {
constexpr float kCountSeconds = 0.5f;
}  // namespace

CoinsUpdate::CoinsUpdate() {
    Expose("RestartScene", [this] { RestartScene(); });
}

void CoinsUpdate::OnEnable() {
    Game::LoadGameSettings();
    JackpotManagerScript::OnCoinsTextUpdate.Add(this, [this](int32_t total) { CoinsLerb(total); });
    coins = Game::noOfCoinsLeft;
    OnUpdateBet();
}

void CoinsUpdate::OnDisable() {
    JackpotManagerScript::OnCoinsTextUpdate.Remove(this);
    Game::SaveGameSettings();
}

void CoinsUpdate::Start() {
    if (coins <= 0 && outOfCoinsPanel) outOfCoinsPanel->SetActive(true);
}

void CoinsUpdate::CoinsLerb(int32_t target) { TweenBet(target); }

void CoinsUpdate::TweenBet(int32_t val) {
    coins = Game::noOfCoinsLeft;
    platform::Ref<CoinsUpdate> self(this);
    platform::TweenOptions options;
    options.ease = platform::Ease::linear;
    // The count ends exactly on the new balance, which a float step misses above 2^24.
    options.onComplete = [self, val] {
        coins = val;
        if (self) self->OnUpdateBet();
    };
    platform::World::Current().tweens().Value(
        gameObject(), "coins", static_cast<float>(coins), static_cast<float>(val), kCountSeconds,
        [self](float v) {
            coins = SatClamp(std::llround(static_cast<double>(v)));
            if (self) self->OnUpdateBet();
        },
        std::move(options));
    Game::noOfCoinsLeft = val;
    // The new balance is saved at once: a jackpot confirmed just before the game is
    // closed would otherwise be lost, as the display saves only when disabled.
    Game::SaveGameSettings();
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
