// The leaderboard screen against a real slots-server with players of its own:
// ranks as the service gives them, medals, flags, the player's own row and
// the remembered position; and the position widget's texts.
#include "online/leaderboard.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include "core/game.h"
#include "online/account_controller.h"
#include "online/map_scene_leaderboard.h"
#include "online/online_game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/game_world_reset.h"
#include "server/server_process.h"
#include "server/test_database.h"

namespace {

using testing_support::OnlineGame;
using testing_support::TempFolder;

// Fills a server with known players, registers the game's own player with a chosen balance, and
// compares the leaderboard screen with the ranks that follow. Players are written straight into
// the server's storage, while the game's player goes through the real registration, which also
// submits the balance. The rows on screen are copied into plain values, so the tests compare
// texts, colours, flags and medals without walking the scene. Seeding has to come before the
// screen is opened, because the list is fetched then. The position widget is tested apart, from
// saved preferences alone.
struct Row {
    std::vector<std::string> texts;
    std::vector<platform::Color> colors;
    std::string flag;
    std::vector<bool> medals;
    platform::Color background;
};

// Each test has a server of its own, because a rank depends on every player stored there and
// leftovers from another test would shift it.
class LeaderboardTest : public ::testing::Test {
protected:
    // Storage opens the server's data folder, so the server comes first. LC_ALL and LC_MESSAGES
    // take precedence over LANG, so they are cleared for the German locale to count; the flag test
    // expects "de" from it.
    void SetUp() override {
        server = std::make_unique<server_test::ServerProcess>();
        storage = server_test::TestDatabase::Open(server->DataDir());
        ::setenv("LANG", "de_DE.UTF-8", 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
    }
    // Closed in the reverse order of use: the game while its server still answers, then the
    // storage, and the server last.
    void TearDown() override {
        game.reset();
        storage.reset();
        server.reset();
    }
    /// A player made straight in the service's storage.
    std::int64_t Seed(const std::string& name, std::int32_t coins, std::optional<std::string> country = {}) {
        auto p = server_test::TestDatabase::Seed(*storage, name, coins, "x", country);
        return p.id;
    }
    /// A player who never chose a display name.
    void SeedNameless(std::int32_t coins) {
        // Seeded with a name first, which is then set to NULL by a direct update.
        const std::int64_t id = Seed("nameless", coins);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((server->DataDir() / "slots-server.db").c_str(), &db), SQLITE_OK);
        // The server and the fixture's storage have the same database open. The timeout makes the
        // update wait up to five seconds for a lock instead of failing at once with a busy error.
        sqlite3_busy_timeout(db, 5000);
        const std::string sql = "UPDATE accounts SET display_name = NULL WHERE id = " + std::to_string(id);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    /// Registers the game's player with this balance, then opens the leaderboard.
    void RegisterAndOpen(std::int32_t balance, const std::string& name = "Lea") {
        game = std::make_unique<OnlineGame>(data.path, server->BaseUrl());
        game->OpenLobby();
        // The lobby has no coin display: what is submitted is the balance itself.
        game::Game::noOfCoinsLeft = balance;
        // The balance has to be in place before the registration, which submits it as the player's
        // score.
        game::Game::SaveGameSettings();
        ASSERT_TRUE(game->Press("Account Button"));
        game->Type("Email Input", server_test::TestDatabase::UniqueEmail("lb"));
        game->Type("Password Input", "secret-1");
        game->Type("Username Input", name);
        ASSERT_TRUE(game->Press("Register Button"));
        ASSERT_TRUE(game->Settle());
        // Without a login the leaderboard shows a guest's message and fetches nothing, so there
        // would be no rows to check.
        ASSERT_TRUE(game::AccountController::HasLogedIn);
        game->LoadScene("Leaderboard");
        ASSERT_TRUE(game->Settle());
        game->Frames(2);  // the scroll waits for the end of a frame
    }
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (platform::Transform* child : game->Object("Content").transform()->children()) {
            // Objects already marked for destruction can still hang under the list and would be
            // counted as rows.
            if (child->gameObject()->isDestroying()) continue;
            Row r;
            // Texts come in the order rank, name, coins, which the expectations and the index 1
            // for the name rely on.
            for (auto* t : child->gameObject()->GetComponentsInChildren<platform::Text>(true)) {
                r.texts.push_back(t->text);
                r.colors.push_back(t->color);
            }
            // Passing true also lists images on inactive objects. The medal indexes need that: a
            // row without a medal has all three switched off and must still have images 3 to 5.
            auto images = child->gameObject()->GetComponentsInChildren<platform::Image>(true);
            r.background = images.at(0)->color;
            // Image 0 is the background, 2 the flag, and 3 to 5 the medals for the first three
            // places. A row laid out with fewer images makes at() throw rather than read past the
            // end.
            r.flag = images.at(2)->sprite;
            for (size_t m = 3; m <= 5; ++m) r.medals.push_back(images.at(m)->gameObject()->activeSelf());
            rows.push_back(r);
        }
        return rows;
    }

    std::unique_ptr<server_test::ServerProcess> server;
    std::unique_ptr<server::Storage> storage;
    TempFolder data;
    std::unique_ptr<OnlineGame> game;
};

TEST_F(LeaderboardTest, TheFirstPlayersRowIsMarkedAndANamelessEntryKeepsTheOthersPositions) {
    SeedNameless(5'000'000);
    Seed("Zed", 1'234'567, "FR");
    Seed("Amy", 100);
    // The order by coins is Lea, the nameless player, Zed, Amy, so their places are 1 to 4.
    RegisterAndOpen(9'000'000);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);  // the nameless entry takes no row
    EXPECT_EQ(rows[0].texts, (std::vector<std::string>{" 1", "Lea", "9,000,000 "}));
    EXPECT_EQ(rows[0].medals, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(rows[0].flag, "_Flags/de");  // the country of the desktop's locale, sent at registration
    for (const auto& c : rows[0].colors) EXPECT_EQ(c, (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(rows[0].background, (platform::Color{0.9f, 0.9f, 0.9f, 1}));

    // The second row on screen, yet third place: the nameless player keeps second. The number and
    // the medal follow the rank from the service and not the row's index.
    EXPECT_EQ(rows[1].texts, (std::vector<std::string>{" 3", "Zed", "1,234,567 "}));
    EXPECT_EQ(rows[1].medals, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(rows[1].flag, "_Flags/fr");
    EXPECT_NE(rows[1].colors[1], (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(rows[2].texts, (std::vector<std::string>{" 4", "Amy", "100 "}));
    EXPECT_EQ(rows[2].medals, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(rows[2].flag, "_Flags/default");  // no country: the row's own flag

    // The default of -1 tells a position that was never saved from a saved one.
    EXPECT_EQ(game->world.prefs().GetInt("LeaderboardPosition", -1), 1);
    EXPECT_EQ(game->Text("Player Position Text"), "You: #1");
    auto* scroll = game->Object("Scroll View").GetComponent<platform::ScrollRect>();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), (2.4f - 0.4f) / 2.4f, 1e-4);

    // Back in the lobby the player is still logged in, without a new login.
    ASSERT_TRUE(game->Press("Back Button"));
    game->Frames(3);
    EXPECT_EQ(game->world.scenes().GetActiveScene().name, "Main Menu");
    EXPECT_TRUE(game::AccountController::HasLogedIn);
    EXPECT_EQ(game->Text("Account Login Button Caption"), "Logout");
    // Checked without settling first, so an automatic login begun by the return to the lobby would
    // show up here.
    EXPECT_EQ(game->InFlight(), 0u);
}

TEST_F(LeaderboardTest, AFullListScrollsToThePlayerAndAPlayerOutsideItChangesNothing) {
    // Balances run from 1000 for P0 to 1238 for P119 in steps of two, so an odd balance falls
    // between two players and ties with none. Lea's 1139 lies between P69 with 1138 and P70 with
    // 1140, leaving the 50 players P70 to P119 above her.
    for (int i = 0; i < 120; ++i) Seed("P" + std::to_string(i), 1000 + 2 * i);
    RegisterAndOpen(1000 + 2 * 69 + 1);  // just above P69: 51st
    ASSERT_EQ(Rows().size(), 100u);
    EXPECT_EQ(game->world.prefs().GetInt("LeaderboardPosition"), 51);
    // The player's row lies inside the list's frame once scrolled.
    platform::GameObject* own = nullptr;
    // Finds the row by its name text. If the player has no row the pointer stays null and the
    // assertion below stops the test before it is used.
    for (platform::Transform* child : game->Object("Content").transform()->children())
        if (child->gameObject()->GetComponentsInChildren<platform::Text>()[1]->text == "Lea") own = child->gameObject();
    ASSERT_NE(own, nullptr);
    const float y = own->transform()->position().y, listY = game->Object("Scroll View").transform()->position().y;
    EXPECT_LT(std::abs(y - listY), 3.9f);
    EXPECT_LT(game->Object("Scroll View").GetComponent<platform::ScrollRect>()->verticalNormalizedPosition(), 0.6f);

    // Below the top 100: no row is the player's and the stored position stays.
    game.reset();
    TempFolder other;
    // A new folder makes this a new device without an account or a saved position, while the
    // server keeps the 120 players and Lea.
    std::swap(data.path, other.path);
    RegisterAndOpen(5, "Low");
    // Nothing was saved in this folder before, so -1 shows that a place outside the list is not
    // written.
    EXPECT_EQ(game->world.prefs().GetInt("LeaderboardPosition", -1), -1);
    EXPECT_EQ(game->Text("Player Position Text"), "You: #122") << "its place past the list: 120 seeded and Lea above";
    for (const auto& row : Rows()) {
        EXPECT_NE(row.texts[1], "Low");
        EXPECT_NE(row.background, (platform::Color{0.9f, 0.9f, 0.9f, 1}));
    }
    std::swap(data.path, other.path);
}

TEST_F(LeaderboardTest, APlaceInTheThousandsIsShownWithItsSeparator) {
    std::int64_t t = server_test::TestDatabase::NowMicros();
    // All 1233 get a million or more, far above the player's 10, which puts the player at 1234,
    // the first length at which a separator is needed.
    for (int i = 0; i < 1233; ++i) storage->SetStatistic(Seed("P", 0), "CoinsRanking", 1'000'000 + i, t);
    RegisterAndOpen(10);
    EXPECT_EQ(game->Text("Player Position Text"), "You: #1,234");
}

TEST_F(LeaderboardTest, AGuestIsToldToLogInAndNothingIsFetched) {
    game = std::make_unique<OnlineGame>(data.path, server->BaseUrl());
    game->LoadScene("Leaderboard");
    EXPECT_EQ(game->Text("Message Text"), "Go to settings to login!");
    EXPECT_EQ(game->Text("Player Position Text"), "");
    // Nothing is settled after the scene loads, so a fetch begun by it would still be in flight.
    EXPECT_EQ(game->InFlight(), 0u);
    ASSERT_TRUE(game->Press("Back Button"));
    game->Frames(2);
    EXPECT_EQ(game->world.scenes().GetActiveScene().name, "Main Menu");
}

TEST(MapSceneLeaderboardTest, ShowsNaOutOrThePosition) {
    struct Case {
        int isLogin;
        // Empty means that the preference is never written, which is a different case from a saved
        // zero.
        std::optional<int> position;
        const char* first;  // after the first frame's start
        const char* later;  // after a later frame
        bool icon;
    };
    // Position 7 without a login still gives "NA", so the login is looked at first. Logged in, a
    // missing position, 0 and 101 all give "OUT", while 100 is the last place shown as a number.
    const Case cases[] = {
        {0, 7, "NA", "NA", false},    {1, std::nullopt, "OUT", "OUT", true}, {1, 0, "OUT", "OUT", true},
        {1, 101, "OUT", "OUT", true}, {1, 7, "Pos: 7", " 7", true},           {1, 100, "Pos: 100", " 100", true},
    };
    for (const Case& c : cases) {
        platform::World world;
        scenes::ResetGameWorld();
        world.prefs().SetInt("isLogin", c.isLogin);
        if (c.position) world.prefs().SetInt("LeaderboardPosition", *c.position);
        auto* go = world.CreateGameObject("Position");
        auto* widget = go->AddComponent<game::MapSceneLeaderboard>();
        widget->leaderboardPositionText = world.CreateGameObject("Text")->AddComponent<platform::Text>();
        widget->IconImage = world.CreateGameObject("Icon");
        widget->GreenIconImage = world.CreateGameObject("Green");
        // Start and Update both write the text within this frame, so the text from Start is
        // already gone when it ends.
        world.Frame(world.fixedStep());
        widget->Start();  // the first frame's texts, before Update runs over them
        EXPECT_EQ(widget->leaderboardPositionText->text, c.first) << c.isLogin << " " << c.position.value_or(-1);
        // Update replaces the "Pos: 7" from Start with " 7".
        world.Frame(world.fixedStep());
        EXPECT_EQ(widget->leaderboardPositionText->text, c.later);
        EXPECT_EQ(widget->IconImage->activeSelf(), c.icon);
        // Must hide the icon even where the saved position had just shown it.
        widget->SetPlayerFound(false);
        EXPECT_FALSE(widget->IconImage->activeSelf());
    }
}

}  // namespace
