// The scenario commands of the online account, against a real slots-server:
// typing into fields, waiting for the service, and a password that no dump,
// log or store listing ever shows.
#include "apps/support/online_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/support/lobby_commands.h"
#include "platform/ui/text.h"

#include "online/online_game.h"
#include "server/server_process.h"
#include "server/test_database.h"

namespace {

using testing_support::OnlineGame;
using testing_support::TempFolder;

TEST(OnlineCommandsTest, ARegistrationScriptWaitsForTheServiceAndNeverPrintsThePassword) {
    // Locals are destroyed in reverse order, so the game goes first, then its data folder, and the
    // server it talks to last.
    server_test::ServerProcess server;
    TempFolder data;
    OnlineGame game(data.path, server.BaseUrl());
    std::ostringstream out, err;
    app::ScenarioRunner runner(game.world, out, err);
    app::DefineOnlineCommands(runner, game.world);
    // A fresh address for each run, so the registration does not collide with an account that is
    // already stored.
    const std::string email = server_test::TestDatabase::UniqueEmail("script");
    // The password is quoted because it contains a space. The wait lets the service answer before
    // anything is printed; then dump, log and prefs put all three listings into one output, where
    // the password is searched for.
    const std::string script = "scene \"Main Menu\"\n"
                               "press \"Account Button\"\n"
                               "type \"Email Input\" " + email + "\n"
                               "type \"Password Input\" \"hunter 22\"\n"
                               "type \"Username Input\" Sam\n"
                               "press \"Register Button\"\n"
                               "online-wait 20\n"
                               "dump\nlog\nprefs\n";
    ASSERT_EQ(runner.RunText(script, "online.txt"), 0) << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("\"text\":\"Registered and logged in\""), std::string::npos) << printed;
    // Nine stars, one for each character of the password, counting the space.
    EXPECT_NE(printed.find("\"text\":\"*********\""), std::string::npos);  // the field's label, masked
    EXPECT_EQ(printed.find("hunter 22"), std::string::npos);
    EXPECT_EQ(err.str().find("hunter 22"), std::string::npos);

    // Refused lines name what is wrong.
    for (const auto& [line, message] : std::vector<std::pair<std::string, std::string>>{
             {"type \"Leaderboard Button\" x", "'Leaderboard Button' is not an input field"},
             {"type Nowhere x", "no object named 'Nowhere'"},
             {"online-wait 0", "online-wait needs seconds between 0 and 600"},
             {"type \"Email Input\"", "'type' takes 2 argument(s)"}}) {
        err.str("");
        // The same runner and world go on from the script above, so the lobby's objects still
        // exist and the leaderboard button is refused for its kind, not for being absent.
        EXPECT_EQ(runner.RunText(line, "bad.txt"), 2) << line;
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
}

TEST(OnlineCommandsTest, TheDocumentedLeaderboardExampleEndsOnTheRegisteredPlayersRow) {
    server_test::ServerProcess server;
    TempFolder data;
    OnlineGame game(data.path, server.BaseUrl());
    std::ostringstream out, err;
    app::ScenarioRunner runner(game.world, out, err);
    // Both command sets are defined on the one runner, so the example can mix account and lobby
    // commands.
    app::DefineOnlineCommands(runner, game.world);
    app::DefineLobbyCommands(runner, game.world);
    const auto example =
        std::filesystem::path(SLOTS_DATA_DIR).parent_path() / "docs" / "examples" / "online" / "leaderboard.txt";
    ASSERT_EQ(runner.RunFile(example.string()), 0) << err.str();
    EXPECT_EQ(game.world.scenes().GetActiveScene().name, "Leaderboard");
    auto rows = game.Object("Content").transform()->children();
    // Exactly one row: the board must hold no player but the one the example registers.
    ASSERT_EQ(rows.size(), 1u);
    auto texts = rows[0]->gameObject()->GetComponentsInChildren<platform::Text>();
    // The texts come in the order rank, name, score. The space before the rank and the one after
    // the score are part of the expected text.
    EXPECT_EQ(texts[0]->text, " 1");
    EXPECT_EQ(texts[1]->text, "You");
    EXPECT_EQ(texts[2]->text, "5,500,000 ");
}

}  // namespace
