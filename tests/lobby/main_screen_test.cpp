/*
 * Drives the lobby scene as a player would, by pressing objects by name, letting game time run and
 * then reading texts, active objects, the scene name and the store. It covers the way into the
 * machines and mini games, the page slide, the counting balance, the Escape key and the reset of
 * the saved data. Ranks and balances are saved before OpenLobby, because the lobby takes them up
 * as it opens. Waits are chosen around the length of an animation or delay, so a change to such a
 * time can break a test here.
 */
#include "lobby/main_screen.h"

#include <gtest/gtest.h>

#include "core/wallet.h"
#include "lobby/reskin_ui.h"
#include "lobby/theme_item.h"
#include "lobby_fixture.h"
#include "platform/input/input_backend.h"
#include "platform/ui/animation.h"
#include "platform/ui/text.h"

namespace {

using testing_support::LobbyTest;

// One theme card: the button to press, the theme it must set, and whether the page strip has to
// slide before the card can be reached.
struct ThemeCase {
    const char* button;
    game::Themes theme;
    bool secondPage;
};

// Joins the lobby fixture with a parameter, so each card gets a test of its own with a fresh
// world.
class ThemeStart : public LobbyTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeStart, TapPlaysTheSoundAtOnceAndOpensTheMachineOneSecondLater) {
    const ThemeCase& c = GetParam();
    SaveShownRank(5);  // every theme card shown
    OpenLobby();
    if (c.secondPage) {
        Tap("Page2 Button");
        // The slide must be over first, because a card out of view cannot be pressed.
        h.Run(0.6);
    }
    // Counted after the page button was pressed, so that only sounds from the card's own press
    // onwards make a difference.
    const int taps = h.Played("sfx/buttonTapSound");
    Tap(c.button);
    EXPECT_GT(h.Played("sfx/buttonTapSound"), taps);
    EXPECT_EQ(game::Game::currentTheme, c.theme);
    // The two waits enclose the delay: at 0.9 s the lobby must still be there, and at 1.1 s the
    // machine must be open.
    h.Run(0.9);
    EXPECT_EQ(ActiveScene(), "Main Menu");
    h.Run(0.2);
    EXPECT_EQ(ActiveScene(), "Game Play");
    // BACK returns to the lobby on the page the machine was chosen from.
    h.Run(1.5);
    Tap("Back Button");
    h.Run(0.5);
    EXPECT_EQ(ActiveScene(), "Main Menu");
    // The strip stands at x = 0 for the first page and at x = -15 for the second.
    EXPECT_FLOAT_EQ(h.Object("Theme Pages").transform()->localPosition().x, c.secondPage ? -15 : 0);
    EXPECT_TRUE(h.Press(c.button)) << "its card is on screen again";
}

// The last argument turns the theme's name into the test's name, which googletest requires to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(EveryCard, ThemeStart,
                         ::testing::Values(ThemeCase{"Casino Button", game::Themes::Casino, false},
                                           ThemeCase{"Farm Button", game::Themes::Farm, false},
                                           ThemeCase{"Egypt Button", game::Themes::Egypt, false},
                                           ThemeCase{"Retro Button", game::Themes::Retro, false},
                                           ThemeCase{"Vegas Button", game::Themes::Vegas, true},
                                           ThemeCase{"Witch Button", game::Themes::Witch, true},
                                           ThemeCase{"Zombie Button", game::Themes::Zombie, true}),
                         [](const auto& info) { return std::string(game::ThemeName(info.param.theme)); });

TEST_F(LobbyTest, AThemeTapWhileTheSettingsOverlayIsOpenDoesNothing) {
    OpenLobby();
    Tap("Settings Button");
    ASSERT_TRUE(h.Active("Settings Panel"));
    // The overlay's backing takes the press...
    EXPECT_FALSE(h.Press("Casino Button"));
    // ...and the card itself refuses a tap that reaches it.
    const int taps = h.Played("sfx/buttonTapSound");
    h.Object("Farm Button").GetComponent<game::ThemeItem>()->OnButtonClicked();
    EXPECT_EQ(h.Played("sfx/buttonTapSound"), taps);
    // Longer than the one-second delay of a theme start, so a start that had been set off would
    // show by now.
    h.Run(1.5);
    EXPECT_EQ(ActiveScene(), "Main Menu");
    // Farm was tapped, so a theme that is still Casino shows that the refused tap did not even
    // change the selection.
    EXPECT_EQ(game::Game::currentTheme, game::Themes::Casino);
}

// Witch opens at level 3 and Zombie at level 5, and each shows either its card or its lock, never
// both. Vegas is open from level 1.
TEST_F(LobbyTest, RankShowsTheLockedCardsStepByStep) {
    struct Case {
        int shown;
        bool witch, zombie;
    } cases[] = {{1, false, false}, {2, false, false}, {3, true, false}, {4, true, false}, {5, true, true}, {9, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.shown));
        SaveShownRank(c.shown);
        OpenLobby();
        EXPECT_TRUE(h.Active("Vegas Button"));
        EXPECT_FALSE(h.Active("Vegas Locked"));
        EXPECT_EQ(h.Active("Witch Button"), c.witch);
        EXPECT_EQ(h.Active("Witch Locked"), !c.witch);
        EXPECT_EQ(h.Active("Zombie Button"), c.zombie);
        EXPECT_EQ(h.Active("Zombie Locked"), !c.zombie);
    }
}

TEST_F(LobbyTest, CoinsLerbCountsTheShownNumberWhileTheBalanceHoldsTheTarget) {
    OpenLobby();
    ASSERT_EQ(game::Game::noOfCoinsLeft, 50000);
    // The credit alone moves the balance and the total text. CoinsLerb then gets the new total,
    // not the amount added, and only makes the "Balance Text" count up to it.
    game::Wallet::Credit(10000);
    EXPECT_EQ(h.Text("Total Coin Text"), "60,000");
    game::MainScreen::instance->CoinsLerb(60000);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 60000);
    EXPECT_EQ(prefs.GetInt("Coins Left", 0), 60000);
    h.Frames(1);
    // After one frame the count has barely left 50,000, so just the leading "50," is certain.
    EXPECT_EQ(h.Text("Balance Text").substr(0, 3), "50,");
    h.Run(0.25);
    const std::string middle = h.Text("Balance Text");
    // These compare text, not numbers. That works because every value from 50,000 to 60,000 has
    // the same length and comma, so alphabetical order is numeric order.
    EXPECT_GT(middle, "52,000") << middle;
    EXPECT_LT(middle, "58,000") << middle;
    h.Run(0.3);
    EXPECT_EQ(h.Text("Balance Text"), "60,000");
    EXPECT_EQ(h.Text("Total Coin Text"), "60,000");
}

TEST_F(LobbyTest, PageButtonsSlideThePagesAsAnimations) {
    OpenLobby();
    platform::Transform* strip = h.Object("Theme Pages").transform();
    Tap("Page2 Button");
    // Partway through the slide the strip must be strictly between its two ends, which a jump to
    // the new page would fail.
    h.Run(0.15);
    EXPECT_LT(strip->localPosition().x, 0);
    EXPECT_GT(strip->localPosition().x, -15);
    h.Run(0.5);
    EXPECT_FLOAT_EQ(strip->localPosition().x, -15);
    EXPECT_EQ(h.Object("Theme Pages").GetComponent<platform::Animation>()->clip(), "Page2");
    EXPECT_FALSE(h.Press("Casino Button")) << "a card of the page out of view cannot be pressed";
    Tap("Page1 Button");
    h.Run(0.6);
    EXPECT_FLOAT_EQ(strip->localPosition().x, 0);
}

TEST_F(LobbyTest, MiniGameCardsOpenTheirScenesByName) {
    // The first element names std::pair so that the list's type can be deduced; the second then
    // needs only braces.
    for (auto [button, scene] : {std::pair{"Ladder Button", "Ladder Game"}, {"Area Capture Button", "Area Capture Game"}}) {
        SCOPED_TRACE(button);
        OpenLobby();
        Tap("Page2 Button");
        h.Run(0.6);
        Tap(button);
        // One frame is enough: unlike the theme cards, these open their scene without the
        // one-second delay.
        h.Frames(1);
        EXPECT_EQ(ActiveScene(), scene);
    }
}

TEST_F(LobbyTest, TheBackKeyClosesTheTopmostDialogThenAsksBeforeItQuits) {
    using platform::KeyCode;
    OpenLobby();
    // Settings, then its avatar picker on top: Escape closes the picker first.
    ASSERT_TRUE(h.Press("Settings Button"));
    ASSERT_TRUE(h.Press("Options Tab"));
    ASSERT_TRUE(h.Press("Options Avatar Button"));
    ASSERT_TRUE(h.Active("Icon Picker"));
    h.Key(KeyCode::Escape);
    EXPECT_FALSE(h.Active("Icon Picker"));
    EXPECT_TRUE(h.Active("Settings Panel"));
    h.Key(KeyCode::Escape);
    // The picker has to be gone right after its key press, while the settings panel is given half
    // a second to close.
    h.Run(0.5);
    EXPECT_FALSE(h.Active("Settings Panel"));
    EXPECT_FALSE(world.quitRequested());
    // Nothing open: the question; No closes it, Escape again quits.
    h.Key(KeyCode::Escape);
    ASSERT_TRUE(h.Active("Quit Dialog"));
    EXPECT_FALSE(world.quitRequested());
    ASSERT_TRUE(h.Press("Quit No Button"));
    EXPECT_FALSE(h.Active("Quit Dialog"));
    // The first press brings the question back, and the second, made while it is open, quits.
    h.Key(KeyCode::Escape);
    h.Key(KeyCode::Escape);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(LobbyTest, QuitYesQuitsAndADialogThatMustBeAnsweredStaysOpen) {
    OpenLobby();
    // Put up directly, without a rank being won, since only its answer to Escape matters here.
    h.Object("Congratulation Dialog").SetActive(true);
    h.Key(platform::KeyCode::Escape);
    EXPECT_TRUE(h.Active("Congratulation Dialog"));  // its OK pays the reward: Escape does not drop it
    // The key must not pass through to the quit question either while the dialog is up.
    EXPECT_FALSE(h.Active("Quit Dialog"));
    h.Object("Congratulation Dialog").SetActive(false);
    h.Key(platform::KeyCode::Escape);
    ASSERT_TRUE(h.Press("Quit Yes Button"));
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(LobbyTest, ResetConfirmationDeletesEveryKeyAndRestoresTheStartingBalance) {
    // A store build has no reset button, so the flag has to be off before the lobby is built.
    game::Game::isReadyForAppStore = false;
    SetBalance(12345);
    prefs.SetInt("UserRank", 4);
    prefs.SetFloat("RankPoints", 900);
    prefs.SetInt("MusicMuted", 1);
    prefs.SetInt("LastWinAmm", 77);
    prefs.SetString("Email", "player@example.org");
    OpenLobby();
    // Makes sure that the lobby took up the saved balance, or the 50,000 after the reset would
    // prove nothing.
    ASSERT_EQ(game::Game::noOfCoinsLeft, 12345);
    Tap("Settings Button");
    Tap("Options Tab");
    Tap("Reset Button");
    ASSERT_TRUE(h.Active("Reset Confirmation"));
    Tap("Reset No Button");
    EXPECT_FALSE(h.Active("Reset Confirmation"));
    // Answering No must leave the store as it was.
    EXPECT_EQ(prefs.GetInt("UserRank", 0), 4);
    Tap("Reset Button");
    Tap("Reset Yes Button");  // the lobby is built again at the end of this frame
    h.Frames(2);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
    EXPECT_EQ(prefs.GetInt("Coins Left", 0), 50000);
    // "RankPoints" and "Coins Left" are not in this list because the fresh lobby has them in the
    // store again, with the values of a new player.
    for (const char* gone : {"UserRank", "MusicMuted", "LastWinAmm", "Email"}) EXPECT_FALSE(prefs.HasKey(gone)) << gone;
    // The fresh lobby starts a new player: 50 rank points, the first background and icon.
    EXPECT_FLOAT_EQ(prefs.GetFloat("RankPoints", 0), 50);
    EXPECT_EQ(h.Text("Balance Text"), "50,000");
    EXPECT_FALSE(h.Active("Settings Panel"));
}

TEST_F(LobbyTest, AStoreBuildHasNoResetButton) {
    // The reset test turns this shared flag off, so the test first makes sure that it starts from
    // true.
    ASSERT_TRUE(game::Game::isReadyForAppStore);
    OpenLobby();
    EXPECT_FALSE(h.Exists("Reset Button"));
    // Finding this button shows that the scene was built, so the absence of the other one means
    // something.
    EXPECT_TRUE(h.Exists("Quit Button"));
}

TEST_F(LobbyTest, HideThemePanelHidesTheThemesPanel) {
    OpenLobby();
    game::MainScreen::instance->HideThemePanel();
    EXPECT_FALSE(h.Active("ThemesPanel"));
    // The cards must go with the panel, not just its backing.
    EXPECT_FALSE(h.Active("Casino Button"));
}

}  // namespace
