#include "bonus/casino_bonus_game.h"

#include <cmath>

#include "bonus/bonus_prize.h"
#include "bonus/casino_wheel_prizes.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "lobby/reskin_ui.h"
#include "platform/input/input.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/ui/box_collider.h"
#include "slots/rank.h"

namespace game {

namespace {

constexpr float kFullSpeedSeconds = 7;
constexpr float kRankPoints = 100;

}  // namespace

CasinoBonusGame::CasinoBonusGame() {
    Expose("SpinTheWheel", [this] { SpinTheWheel(); });
    Expose("Continue", [this] { Continue(); });
}

void CasinoBonusGame::Start() {
    auto& random = platform::World::Current().random();
    spinRate = static_cast<float>(random.Range(100, 200));
    randomVal = static_cast<float>(random.Range(50, 150));
}

void CasinoBonusGame::SpinTheWheel() {
    if (spinning || spun) return;
    spinning = true;
    SetContinueEnabled(false);
    PlaySound(&SoundFxManager::spinSound);
    if (auto* rank = platform::World::Current().FindObjectOfType<Rank>()) rank->AddRankPoints(kRankPoints);
}

void CasinoBonusGame::Update() {
    const float dt = platform::Time::deltaTime();
    if (platform::World::Current().input().GetKeyDown(platform::KeyCode::Space) && !spinning && !spun) SpinTheWheel();
    if (!spinning) return;
    platform::Vector3 turn = wheel->localEulerAngles();
    turn.z = std::fmod(turn.z + spinRate * dt, 360.0f);
    wheel->SetLocalEulerAngles(turn);
    spinTime += dt;
    if (spinTime > kFullSpeedSeconds) spinRate -= dt * randomVal;
    if (spinRate <= 0 && !spun) {
        spinning = false;
        spun = true;
        if (auto* pointer = GetComponent<platform::BoxCollider>()) {
            pointer->SetTrigger(true);
            pointer->SetEnabled(true);
        }
        StopSound(&SoundFxManager::spinSound);
        StartCoroutine(EndBonusGame(), "EndBonusGame");
    }
}

void CasinoBonusGame::OnTriggerEnter(platform::BoxCollider* other) {
    if (other && other->gameObject()) winnings = other->gameObject()->name();
}

platform::Routine CasinoBonusGame::EndBonusGame() {
    co_await platform::WaitForSeconds{1.0f};
    if (auto* ui = platform::World::Current().FindObjectOfType<ReskinUI>()) ui->BonusRounWin(winnings);
    if (auto coins = CasinoWheelPrizeOf(winnings)) GiveReward(*coins);
    rewarded = true;
    SetContinueEnabled(true);
}

void CasinoBonusGame::GiveReward(int32_t reward) { PayBonusPrize(reward, coinsDisplay.get()); }

void CasinoBonusGame::Continue() {
    Game::currentTheme = Themes::Casino;
    platform::World::Current().scenes().LoadScene("Game Play");
}

void CasinoBonusGame::SetContinueEnabled(bool enabled) {
    if (!continueButton) return;
    if (auto* pick = continueButton->GetComponent<platform::BoxCollider>()) pick->SetEnabled(enabled);
}

}  // namespace game
