// The scenario commands of the lobby, and a whole lobby visit driven by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/support/daily_commands.h"
#include "apps/support/lobby_commands.h"
#include "core/game.h"
#include "lobby/lobby_fixture.h"
#include "lobby/ui_manager_script.h"

namespace {

using testing_support::LobbyTest;

class LobbyCommandsTest : public LobbyTest {
protected:
    std::ostringstream out, err;
    // Each call makes a new runner, but the world and both streams belong to the fixture, so state
    // and output carry over from one call to the next. The file name only labels messages; the
    // commands come from the text.
    int Run(const std::string& text) {
        app::ScenarioRunner runner(world, out, err);
        app::DefineLobbyCommands(runner, world);
        app::DefineDailyCommands(runner);
        return runner.RunText(text, "lobby.txt");
    }
};

TEST_F(LobbyCommandsTest, CommandsSetTheNetworkTheBuildAndTheBalance) {
    // The settings come before the scene command so that the lobby is built with them in place.
    ASSERT_EQ(Run("network offline\nrelease-build off\ncoins 1234\npref-int SelectedBackground 4\nscene \"Main Menu\"\nwait 0.2\n"), 0)
        << err.str();
    EXPECT_TRUE(h.Active("Background 4"));
    EXPECT_TRUE(h.Active("No Connection"));
    EXPECT_TRUE(h.Exists("Reset Button"));
    EXPECT_EQ(h.Text("Balance Text"), "1,234");
    EXPECT_EQ(prefs.GetInt("Coins Left", 0), 1234);
    // The same world is used again, and the scene is loaded anew to build the lobby with the new
    // settings.
    ASSERT_EQ(Run("network online\nrelease-build on\nscene \"Main Menu\"\nwait 0.2\n"), 0) << err.str();
    EXPECT_FALSE(h.Active("No Connection"));
    EXPECT_FALSE(h.Exists("Reset Button"));
}

TEST_F(LobbyCommandsTest, BadWordsStopTheRun) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {{"network maybe\n", "lobby.txt:1: network needs online or offline, got 'maybe'"},
                 {"release-build yes\n", "lobby.txt:1: release-build needs on or off, got 'yes'"},
                 {"coins 12x\n", "lobby.txt:1: coins needs a whole number"},
                 {"coins 99999999999\n", "lobby.txt:1: coins needs a whole number"},
                 {"pref-int SelectedIcon two\n", "lobby.txt:1: pref-int needs a whole number"},
                 {"pref-int \"\" 2\n", "lobby.txt:1: pref-int needs a key"},
                 // Every number of a scenario is a plain decimal: no hexadecimal, no NaN.
                 {"coins 0x10\n", "lobby.txt:1: coins needs a whole number"},
                 {"advance 0x10\n", "lobby.txt:1: advance needs seconds"},
                 {"advance nan\n", "lobby.txt:1: advance needs seconds"}};
    for (const Case& c : cases) {
        // The stream keeps what earlier rows wrote, so it is emptied to let only this row's
        // message match.
        err.str("");
        EXPECT_EQ(Run(c.line), 2) << c.line;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    // The refused coins lines left the balance alone: 12x, for example, was not taken as 12.
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
}

TEST_F(LobbyCommandsTest, AScenarioPlaysTheLobbyByName) {
    // Presses follow the order a player needs: a tab before the button on it, the second page
    // before its machine. The waits leave time for the page to move and for the game scene to
    // load.
    ASSERT_EQ(Run("scene \"Main Menu\"\nwait 0.2\npermission allow\n"
                  "press \"Settings Button\"\npress \"Options Tab\"\npress \"Privacy Button\"\npress \"Music Switch\"\n"
                  "press \"Settings Close Button\"\npress \"Settings Button\"\npress \"Settings Button\"\n"
                  "press \"Page2 Button\"\nwait 0.6\npress \"Vegas Button\"\nwait 1.1\n"),
              0)
        << err.str();
    EXPECT_EQ(ActiveScene(), "Game Play");
    EXPECT_EQ(game::Game::currentTheme, game::Themes::Vegas);
    EXPECT_EQ(prefs.GetInt("MusicMuted", 0), 1);
    // The comparison below is exact, so it also shows that the first scenario printed nothing. The
    // page opened there is still listed, although a new runner handles this command.
    ASSERT_EQ(Run("urls\n"), 0);
    // The game's own privacy page, in the folder it was built from.
    EXPECT_EQ(out.str(), "file://" + (std::filesystem::path(SLOTS_DATA_DIR).parent_path() / "docs/privacy.md").string() + "\n");
}

}  // namespace
