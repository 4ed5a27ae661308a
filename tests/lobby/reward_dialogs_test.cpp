/*
 * Covers the dialogs that hand out coins: the low-balance video offer, the congratulation and the
 * bonus dialogs. Each test sets a balance, opens the lobby, brings up a dialog and follows the
 * coins through to the balance and, for the congratulation, the saved value. Several also wait for
 * the lobby to be rebuilt after an OK. A reference to the old main screen tells them when that has
 * happened, because it turns empty with the old scene.
 */
#include "lobby/reward_dialogs.h"

#include <gtest/gtest.h>

#include "lobby/coins_script1.h"
#include "lobby/coins_script2.h"
#include "lobby/coins_script3.h"
#include "lobby/reward_coins_panel.h"
#include "lobby/ui_manager_script.h"
#include "lobby_fixture.h"
#include "platform/log/log.h"
#include "platform/services/house_video_player.h"

namespace {

using testing_support::LobbyTest;

// Compares whole lines, so the text passed in must match the message exactly, full stop included.
bool Logged(const std::string& text) {
    for (const auto& line : platform::Log::All())
        if (line.text == text) return true;
    return false;
}

TEST_F(LobbyTest, TheVideoOfferShowsOnceAtALowBalanceAndFreesTheMachinesButtons) {
    // One coin above the limit: 1,001 shows no offer, while the next test gets one at exactly
    // 1,000.
    SetBalance(1001);
    OpenLobby();
    EXPECT_FALSE(h.Active("Video Offer"));
    // Lowers the balance while the lobby is open, so the offer has to appear during play and not
    // just on entry.
    game::Game::noOfCoinsLeft = 900;
    h.Frames(1);
    ASSERT_TRUE(h.Active("Video Offer"));
    EXPECT_TRUE(game::UIManagerScript::isVideoPannelShowing);
    Tap("No Thanks Button");
    EXPECT_FALSE(h.Active("Video Offer"));
    EXPECT_FALSE(game::UIManagerScript::isVideoPannelShowing) << "the machine's buttons would ignore every press";
    h.Run(1);
    // The balance is still 900, so it is the memory of having shown the offer that keeps it
    // closed.
    EXPECT_FALSE(h.Active("Video Offer"));
    OpenLobby();  // not again on the next visit at the same balance
    EXPECT_FALSE(h.Active("Video Offer"));
    // Clears that memory, and the unchanged low balance brings the offer back in the next frame.
    world.FindObjectOfType<game::UIManagerScript>()->ResetPannelShowing();
    h.Frames(1);
    EXPECT_TRUE(h.Active("Video Offer"));
}

TEST_F(LobbyTest, WatchingTheOfferBeforeAVideoHasLoadedShowsNoneAndCloses) {
    SetBalance(1000);
    OpenLobby();
    ASSERT_TRUE(h.Active("Video Offer"));
    Tap("Watch Video Button");
    EXPECT_FALSE(h.Active("Video Offer"));
    // The lobby has just opened: no video has loaded yet, so none plays and
    // the press only asks for one.
    auto* player = world.FindObjectOfType<platform::HouseVideoPlayer>();
    // The player may not have been created yet, which counts as not playing.
    EXPECT_TRUE(player == nullptr || !player->playing());
    EXPECT_TRUE(Logged("Loading the rewarded ad."));
    EXPECT_EQ(game::Game::noOfCoinsLeft, 1000) << "no video, no coins";
}

TEST_F(LobbyTest, ClosingTheGameWithTheCongratulationOnScreenPaysItsReward) {
    SetBalance(2000);
    OpenLobby();
    h.Object("Video Offer").SetActive(false);
    game::RewardCoinsPanel* panel = game::RewardCoinsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->Activate();
    // Nobody pressed OK, so quitting itself must pay and save the 500 coins.
    world.Quit();
    EXPECT_EQ(prefs.GetInt("Coins Left", 0), 2500);
}

TEST_F(LobbyTest, TheCongratulationPaysOnceAndReloadsHalfASecondLater) {
    SetBalance(2000);
    OpenLobby();
    h.Object("Video Offer").SetActive(false);
    // A handle to the lobby before: it reads empty once the lobby is built again.
    platform::Ref<game::MainScreen> before = game::MainScreen::instance;
    game::RewardCoinsPanel* panel = game::RewardCoinsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // Hidden beforehand, so finding the themes visible later proves that OK brought them back.
    game::MainScreen::instance->HideThemePanel();
    panel->Activate();
    ASSERT_TRUE(h.Active("Congratulation Dialog"));
    Tap("Congratulation OK Button");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 2500);
    EXPECT_FALSE(h.Active("Congratulation Dialog"));
    EXPECT_TRUE(h.Active("ThemesPanel"));
    // With the dialog closed the press is refused, so a quick second press cannot pay again.
    EXPECT_FALSE(h.Press("Congratulation OK Button"));
    // The two waits, 0.4 and then 0.2 seconds, bracket the reload: not yet at 0.4, done by 0.6.
    h.Run(0.4);
    EXPECT_TRUE(before);
    h.Run(0.2);
    EXPECT_FALSE(before);
    EXPECT_EQ(ActiveScene(), "Main Menu");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 2500);
    EXPECT_EQ(prefs.GetInt("Coins Left", 0), 2500);
}

// The script type is deduced from the member pointer, so one helper serves scripts whose dialog
// fields have different names. Returning the shared base lets every case use the same function
// type.
template <class T>
game::BonusCoinsDialog* AddDialog(platform::GameObject& holder, platform::Ref<platform::GameObject> T::*field,
                                  platform::GameObject* dialog) {
    T* script = holder.AddComponent<T>();
    script->rewardedAmount = 300;
    script->*field = dialog;
    return script;
}

TEST_F(LobbyTest, BonusCoinDialogsPayTheirAmount) {
    using Adder = game::BonusCoinsDialog* (*)(platform::GameObject&, platform::GameObject*);
    // The lambdas capture nothing, which is what allows them to convert to the plain function
    // pointer stored here.
    struct Case {
        const char* operation;
        Adder add;
        bool closes;
    } cases[] = {
        {"CongrassOKButton", [](platform::GameObject& g, platform::GameObject* d) { return AddDialog(g, &game::CoinsScript1::BonusPanel, d); }, true},
        {"CongrassOKButtonAds", [](platform::GameObject& g, platform::GameObject* d) { return AddDialog(g, &game::CoinsScript1::BonusPanel, d); }, false},
        {"CongrassOKButton", [](platform::GameObject& g, platform::GameObject* d) { return AddDialog(g, &game::CoinsScript2::BonusPanel2, d); }, true},
        {"CongrassOKButton3", [](platform::GameObject& g, platform::GameObject* d) { return AddDialog(g, &game::CoinsScript3::BonusPanel3, d); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Set again for every case, as the one before has paid 300 coins.
        SetBalance(2000);
        OpenLobby();
        h.Object("Video Offer").SetActive(false);
        platform::GameObject* dialog = world.CreateGameObject("Bonus Dialog");
        game::BonusCoinsDialog* script = c.add(*world.CreateGameObject("Bonus Dialog Script"), dialog);
        // Gives the script time to start and hide its dialog; the test then shows it again as a
        // winning player would see it.
        h.Frames(2);
        EXPECT_FALSE(dialog->activeSelf()) << "a bonus dialog starts hidden";
        dialog->SetActive(true);
        ASSERT_TRUE(script->CallByName(c.operation));
        EXPECT_EQ(game::Game::noOfCoinsLeft, 2300);
        EXPECT_EQ(dialog->activeSelf(), !c.closes);
        // Taken before the delayed reload can run. After 0.6 seconds it is empty if the operation
        // reloads the lobby, and still valid for the Ads variant, which pays but leaves its dialog
        // open.
        platform::Ref<game::MainScreen> before = game::MainScreen::instance;
        h.Run(0.6);
        EXPECT_EQ(!before, c.closes) << "the lobby reloads after an OK";
    }
}

}  // namespace
