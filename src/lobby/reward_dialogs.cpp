/*
 * Offers a rewarded video when the balance is low and pays out from the congratulation dialog.
 * Update opens the offer only while both of the subclass's flags are clear; closing it clears just
 * the showing flag, so the offered flag holds it back until ResetPannelShowing. The reward is paid
 * by OK or on quitting, and both hide the dialog first.
 */
#include "lobby/reward_dialogs.h"

#include "core/game.h"
#include "core/wallet.h"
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
    // With the default limit of 1000, a balance of 1000 opens the offer and 1001 does not.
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
    Wallet::Credit(rewardedAmount);
    MainScreen::instance->CoinsLerb(Game::noOfCoinsLeft);
    if (ThemesPanel) ThemesPanel->SetActive(true);
    Invoke("RestartScene", kReloadDelay);
}

void RewardDialogs::OnApplicationQuit() {
    // The video was watched to the end: its reward is the player's even when
    // the game closes before OK is pressed.
    if (!congrassPannelGO || !congrassPannelGO->activeSelf()) return;
    // Hiding comes before paying, so a repeated call finds the dialog closed and pays nothing.
    congrassPannelGO->SetActive(false);
    Wallet::Credit(rewardedAmount);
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
