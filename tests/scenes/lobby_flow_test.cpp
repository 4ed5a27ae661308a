// The player's road: splash, lobby, each machine, back to the lobby (by the
// HUD's back button and by the back key), with balance and rank carried.
#include <gtest/gtest.h>

#include "core/format_thousands.h"
#include "lobby/lobby_fixture.h"
#include "platform/input/input_backend.h"

namespace {

using testing_support::LobbyTest;

// One world runs through all seven rounds, so each machine opens with the balance and rank that
// the round before left behind.
TEST_F(LobbyTest, SplashLobbyEveryMachineAndBackCarryTheBalanceAndRank) {
    // Stored before the first scene loads; every later check of the rank expects this 5.
    SaveShownRank(5);
    world.scenes().LoadScene("Splash");
    h.Run(4.2);
    ASSERT_EQ(ActiveScene(), "Main Menu");
    testing_support::AnswerReminderQuestion(world);
    const char* cards[] = {"Casino Button", "Farm Button",  "Egypt Button", "Retro Button",
                           "Vegas Button",  "Witch Button", "Zombie Button"};
    // The index doubles as the theme's enum value, so the cards must stay in the order of
    // game::Themes.
    for (int t = 0; t < game::kThemeCount; ++t) {
        SCOPED_TRACE(cards[t]);
        // Cards 4 to 6 (Vegas, Witch, Zombie) need the page turned first, again in every round.
        if (t >= 4) {
            Tap("Page2 Button");
            h.Run(0.6);
        }
        Tap(cards[t]);
        h.Run(1.1);
        ASSERT_EQ(ActiveScene(), "Game Play");
        h.Frames(3);
        EXPECT_EQ(game::Game::currentTheme, static_cast<game::Themes>(t));
        EXPECT_EQ(h.Text("Rank Text"), "5");
        // One spin moves the balance off its starting 50000, so later rounds cannot pass merely by
        // showing the start value.
        if (t == 0) {
            ASSERT_TRUE(h.SpinAndSettle());
            EXPECT_NE(game::Game::noOfCoinsLeft, 50000);
        }
        const int32_t balance = game::Game::noOfCoinsLeft;
        // Rounds 0, 2, 4 and 6 leave by the button; 1, 3 and 5 by Escape.
        if (t % 2 == 0) {
            Tap("Back Button");
        } else {
            platform::InputEvent down{platform::InputEvent::Type::KeyDown};
            down.key = platform::KeyCode::Escape;
            static_cast<platform::HeadlessInput&>(world.inputBackend()).Push(down);
            // The key stays down for this frame; its release is only pushed afterwards and handled
            // in the run below.
            h.Frames(1);
            platform::InputEvent up{platform::InputEvent::Type::KeyUp};
            up.key = platform::KeyCode::Escape;
            static_cast<platform::HeadlessInput&>(world.inputBackend()).Push(up);
        }
        h.Run(0.3);
        ASSERT_EQ(ActiveScene(), "Main Menu");
        EXPECT_FALSE(world.quitRequested()) << "the key that left the machine does not also quit the lobby";
        EXPECT_EQ(game::Game::noOfCoinsLeft, balance);
        EXPECT_EQ(prefs.GetInt("Coins Left", 0), balance);
        EXPECT_EQ(h.Text("Balance Text"), game::FormatThousands(balance));
        EXPECT_EQ(h.Text("Rank Text"), "5");
    }
}

}  // namespace
