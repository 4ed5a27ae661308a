/*
 * Update opens the offer when coins run low, the buttons close it or pay, and RestartScene loads
 * the active scene again. The two flags are reached through virtual accessors, so one body of code
 * serves each derived class with its own pair. The constructor exposes the handlers by name, and
 * the delayed restart uses such a name.
 */
#include "lobby/reward_dialogs.h"

#include "core/coins.h"
#include "core/game.h"
#include "lobby/main_screen.h"
#include "lobby/rewarded_video_request.h"
#include "platform/scene/world.h"

namespace game {
namespace {
constexpr float kReloadDelay = 0.5f;
}  // namespace

RewardDialogs::RewardDialogs() {
    Expose("VideoPannelButton", [this] { VideoPannelButton(); });
    Expose("CloseVideoPannel", [this] { CloseVideoPannel(); });
    Expose("CongrassOKButton", [this] { CongrassOKButton(); });
    Expose("ResetPannelShowing", [this] { ResetPannelShowing(); });
    Expose("RestartScene", [this] { RestartScene(); });
}

void RewardDialogs::Update() {
    // With a limit of 1000, a balance of 1000 opens the offer and 1001 does not.
    if (Game::noOfCoinsLeft > videoPannelEnableCoinsLimit || ShowingFlag() || OfferedFlag()) return;
    ShowingFlag() = true;
    OfferedFlag() = true;
    videoPannelGO->SetActive(true);
}

void RewardDialogs::VideoPannelButton() {
    CloseVideoPannel();
    RequestRewardedVideo();
}

void RewardDialogs::CloseVideoPannel() {
    videoPannelGO->SetActive(false);
    ShowingFlag() = false;
}

void RewardDialogs::CongrassOKButton() {
    congrassPannelGO->SetActive(false);
    // Takes the new total, not the increase: 800 coins and a reward of 500 pass 1300.
    MainScreen::instance->CoinsLerb(SatAdd(Game::noOfCoinsLeft, rewardedAmount));
    if (ThemesPanel) ThemesPanel->SetActive(true);
    Invoke("RestartScene", kReloadDelay);
}

void RewardDialogs::OnApplicationQuit() {
    // The video was watched to the end: its reward is the player's even when
    // the game closes before OK is pressed.
    if (!congrassPannelGO || !congrassPannelGO->activeSelf()) return;
    // Hidden before paying, so a second call returns at the check above.
    congrassPannelGO->SetActive(false);
    Game::noOfCoinsLeft = SatAdd(Game::noOfCoinsLeft, rewardedAmount);
    Game::SaveGameSettings();
}

void RewardDialogs::ResetPannelShowing() {
    ShowingFlag() = false;
    OfferedFlag() = false;
}

void RewardDialogs::RestartScene() {
    auto& scenes = platform::World::Current().scenes();
    scenes.LoadScene(scenes.GetActiveScene().buildIndex);
}

}  // namespace game
