// The account panel against a real slots-server: a guest's first start,
// registration and the automatic login at the next start, the ways to log
// out, the name change, and the password kept only in the credential storage.
#include "online/account_controller.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "core/wallet.h"
#include "lobby/coins_update.h"
#include "online/online_game.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "server/server_process.h"
#include "server/test_database.h"
#include "support/world_pump.h"

namespace {

using game::AccountController;
using testing_support::OnlineGame;
using testing_support::TempFolder;

// Drives the account panel of a running game against a live server process and judges the outcome
// by what the player would see, by the log, and by the files left in the data folder. A test
// starts the game, types into fields and presses buttons by name, then lets pending requests
// settle before reading results. The server is shared by the whole suite, so accounts outlive the
// test that made them and addresses have to be unique. The data folder belongs to one test and
// survives a restart of the game, which is how saved logins are checked. The login flag and the
// user name are static and are read without going through the game object.
class AccountControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<server_test::ServerProcess>(); }
    static void TearDownTestSuite() { server.reset(); }
    static inline std::unique_ptr<server_test::ServerProcess> server;

    // Declared before the game, so it is destroyed after it: the running game never outlives its
    // folder when the fixture is torn down.
    TempFolder data;
    std::unique_ptr<OnlineGame> game;

    /// Starts (or restarts) the game and opens the lobby.
    OnlineGame& Start() {
        // Assigning a new game straight away would build it while the old one still lived, as the
        // right-hand side is evaluated first. Resetting first keeps two games from having the same
        // data folder open together.
        game.reset();
        game = std::make_unique<OnlineGame>(data.path, server->BaseUrl());
        game->OpenLobby();
        return *game;
    }
    // Presses the button only when the panel is hidden, so it can be called in either state. A
    // failed ASSERT here leaves just this helper, and the calling test carries on to its own
    // checks.
    void OpenLoginPanel() {
        if (!game->Active("LoginPanel")) {
            ASSERT_TRUE(game->Press("Account Button"));
        }
        ASSERT_TRUE(game->Active("LoginPanel"));
    }
    // Does not check that the registration was accepted, because refused ones go through here too.
    // Callers look at the login flag or the message afterwards. The panel is opened first, since a
    // successful registration hides it.
    void Register(const std::string& email, const std::string& password, const std::string& name) {
        OpenLoginPanel();
        game->Type("Email Input", email);
        game->Type("Password Input", password);
        game->Type("Username Input", name);
        ASSERT_TRUE(game->Press("Register Button"));
        ASSERT_TRUE(game->Settle());
    }
    // The whole preference store as one text, so a search finds a secret under whatever key it
    // might have been saved.
    std::string PrefsJson() { return game->world.prefs().ToJson(); }
};

TEST_F(AccountControllerTest, AFirstStartIsAGuestAndSendsNothing) {
    OnlineGame& g = Start();
    EXPECT_EQ(g.Text("Account Name Text"), "Guest");
    EXPECT_EQ(g.Text("Account Login Button Caption"), "Login");
    // Read straight after the start, with no settling in between, so a request begun by the start
    // itself would still be counted here.
    EXPECT_EQ(g.InFlight(), 0u);
    EXPECT_NE(g.LogText().find("Needs login/register"), std::string::npos);
    EXPECT_FALSE(g.Active("Account Icon"));
    EXPECT_FALSE(g.Active("Account Icon Green"));
    // A guest asking for the leaderboard gets the login panel instead, saying why.
    ASSERT_TRUE(g.Press("Leaderboard Button"));
    // Gives a scene change time to happen, so that still being in the main menu afterwards means
    // something.
    g.Frames(2);
    EXPECT_EQ(g.world.scenes().GetActiveScene().name, "Main Menu");
    EXPECT_TRUE(g.Active("LoginPanel"));
    EXPECT_FALSE(g.Active("ThemesPanel"));
    EXPECT_EQ(g.Text("Account Message Text"), "Sign in to appear on the leaderboard.");
    // A guest is offered what a guest can do, not the logged-in player's actions.
    for (const char* action : {"Account Login Button", "Panel Login Button", "Register Button", "Reset Password Button"})
        EXPECT_TRUE(g.Active(action)) << action;
    for (const char* action : {"Update Username Button", "Logout Button"}) EXPECT_FALSE(g.Active(action)) << action;
}

TEST_F(AccountControllerTest, RegistrationNeedsSixCharactersAndLogsInAgainAtTheNextStart) {
    const std::string email = server_test::TestDatabase::UniqueEmail("reg");
    Start();
    // Five characters, one below the shortest password accepted. The same form is sent again below
    // with six.
    Register(email, "abcde", "Rita");
    EXPECT_EQ(game->Text("Account Message Text"), "Password too short!");
    EXPECT_EQ(game->InFlight(), 0u);
    EXPECT_FALSE(AccountController::HasLogedIn);

    // Only the password is typed again; the e-mail and the name are still in their fields from the
    // refused attempt.
    game->Type("Password Input", "abcdef");
    EXPECT_EQ(game->Text("Password Input Text"), "******");  // shown masked
    ASSERT_TRUE(game->Press("Register Button"));
    ASSERT_TRUE(game->Settle());
    EXPECT_TRUE(AccountController::HasLogedIn);
    EXPECT_EQ(game->Text("Account Message Text"), "Registered and logged in");
    EXPECT_EQ(game->Text("Account Name Text"), "Rita");
    EXPECT_FALSE(game->Active("LoginPanel"));
    EXPECT_TRUE(game->Active("ThemesPanel"));
    const std::string log = game->LogText();
    EXPECT_NE(log.find("Registration success"), std::string::npos);
    EXPECT_NE(log.find("Leaderboard updated successfully with score: "), std::string::npos);
    EXPECT_EQ(log.find("abcdef"), std::string::npos);
    // The password is in the private credentials file, not among the preferences.
    EXPECT_EQ(PrefsJson().find("abcdef"), std::string::npos);
    EXPECT_EQ(game->world.prefs().GetInt("HasAnAccount"), 1);
    // Value-initialised, so the mode is zero rather than garbage before stat fills it in.
    struct stat st {};
    ASSERT_EQ(::stat((data.path / "credentials.json").c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions. 0600 means that the owner may
    // read and write and that nobody else has access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The device refuses a second registration.
    Register(server_test::TestDatabase::UniqueEmail("reg2"), "abcdef", "Other");
    // The message names the first address, not the one just typed, so the refusal rests on what
    // the device remembers.
    EXPECT_EQ(game->Text("Account Message Text"), "You already have registered account: " + email);

    // The next start logs in by itself, with the display name the service keeps.
    Start();
    // The flag is static and was true in the previous game, so this also shows that it does not
    // carry over into a restarted one.
    EXPECT_FALSE(AccountController::HasLogedIn);  // not before the answer
    ASSERT_TRUE(game->Settle());
    EXPECT_TRUE(AccountController::HasLogedIn);
    EXPECT_EQ(game->Text("Account Login Button Caption"), "Logout");
    EXPECT_EQ(game->Text("Account Name Text"), "Rita");
    EXPECT_NE(game->LogText().find("Successful login!"), std::string::npos);
}

// Each way out is tried on a new account in a new folder, then the game is started again on that
// same folder. What the control left on disk decides whether the second start logs in.
TEST_F(AccountControllerTest, OnlyTheLogButtonLogsOutSoThatTheNextStartLogsInAgain) {
    struct Case {
        const char* control;
        bool logsInAgain;
        // Empty where no particular text is expected; the comparison is then skipped.
        const char* message;
    };
    const Case cases[] = {{"Account Login Button", true, ""},
                          {"Logout Button", false, "Logged out."},
                          {"Clear Credentials Button", false, "All credentials cleared."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        TempFolder fresh;
        // Start reads data.path, so swapping the paths gives this case a folder with no earlier
        // account in it. Without that the second case would be refused as already registered.
        std::swap(data.path, fresh.path);
        Start();
        Register(server_test::TestDatabase::UniqueEmail("out"), "secret-7", "Lou");
        ASSERT_TRUE(AccountController::HasLogedIn);
        // The panel's own login, so that "isLogin" is set as well.
        OpenLoginPanel();
        ASSERT_TRUE(game->Press("Panel Login Button"));
        ASSERT_TRUE(game->Settle());
        ASSERT_EQ(game->Text("Account Message Text"), "Logged in!");
        EXPECT_EQ(game->world.prefs().GetInt("isLogin"), 1);
        // A successful registration hides the panel, so it is opened again if the login has done
        // the same; otherwise this does nothing.
        OpenLoginPanel();
        ASSERT_TRUE(game->Press(c.control));
        ASSERT_TRUE(game->Settle());
        EXPECT_FALSE(AccountController::HasLogedIn);
        EXPECT_EQ(game->Text("Account Login Button Caption"), "Login");
        if (*c.message) {
            EXPECT_EQ(game->Text("Account Message Text"), c.message);
        }

        // Same folder as before, so this start sees just what the control left behind.
        Start();
        ASSERT_TRUE(game->Settle());
        EXPECT_EQ(AccountController::HasLogedIn, c.logsInAgain);
        if (!c.logsInAgain) {
            EXPECT_NE(game->LogText().find("Needs login/register"), std::string::npos);
        }
        // The game has to be closed before the paths are swapped back and the temporary folder
        // goes out of scope. The swap returns each path to its owner, ready for the next case.
        game.reset();
        std::swap(data.path, fresh.path);
    }
}

TEST_F(AccountControllerTest, TheDisplayNameChangesOnlyWhenItIsNewAndNotEmpty) {
    Start();
    Register(server_test::TestDatabase::UniqueEmail("name"), "secret-8", "Nina");
    game->Type("Username Input", "Nina");
    OpenLoginPanel();
    ASSERT_TRUE(game->Press("Update Username Button"));
    EXPECT_EQ(game->Text("Account Message Text"), "Username is already up-to-date!");
    // Nothing has been settled since the press, so a zero here shows that the unchanged name was
    // turned down without asking the server.
    EXPECT_EQ(game->InFlight(), 0u);

    game->Type("Username Input", "Nina Two");
    ASSERT_TRUE(game->Press("Update Username Button"));
    ASSERT_TRUE(game->Settle());
    EXPECT_EQ(game->Text("Account Message Text"), "Username updated successfully!");
    EXPECT_EQ(game->Text("Account Name Text"), "Nina Two");
    EXPECT_EQ(AccountController::username, "Nina Two");
    // The new name has to reach three places: the label, the static field and the saved
    // preference. A label that changed alone would be lost at the next start.
    EXPECT_EQ(game->world.prefs().GetString("Username"), "Nina Two");

    game->Type("Username Input", "");
    // Called directly rather than through the button, so the refusal of an empty name is shown to
    // be the method's own.
    AccountController::instance->UpdateUsername();
    EXPECT_EQ(game->Text("Account Message Text"), "Username cannot be empty!");
    EXPECT_EQ(game->InFlight(), 0u);

    // What the service refuses is shown as the service words it.
    game->Type("Username Input", std::string(200, 'x'));
    ASSERT_TRUE(game->Press("Update Username Button"));
    ASSERT_TRUE(game->Settle());
    // The service's wording is not fixed here. It is enough that some message appears, that it is
    // not the success text, and that the old name stays on show.
    EXPECT_NE(game->Text("Account Message Text"), "Username updated successfully!");
    EXPECT_FALSE(game->Text("Account Message Text").empty());
    EXPECT_EQ(game->Text("Account Name Text"), "Nina Two");
}

TEST_F(AccountControllerTest, APasswordLeftAmongThePreferencesMovesToTheCredentialStorageOnce) {
    const std::string email = server_test::TestDatabase::UniqueEmail("move");
    Start();
    Register(email, "moved-pass", "Mo");
    // The account now exists on the server. The game is closed so that its files can be changed
    // into the older layout without a running game writing over them.
    game.reset();
    // An older game's save: the password with the preferences, none in the credential storage.
    std::filesystem::remove(data.path / "credentials.json");
    {
        // The inner scope closes this store before the next start opens the same file.
        platform::PrefsStore prefs((data.path / "prefs.sqlite").string());
        prefs.SetString("Password", "moved-pass");
        prefs.Save();
    }
    Start();
    ASSERT_TRUE(game->Settle());
    // The credential file was deleted, so the password used for this login can only have come from
    // the preferences.
    EXPECT_TRUE(AccountController::HasLogedIn);
    EXPECT_FALSE(game->world.prefs().HasKey("Password"));
    std::ifstream in(data.path / "credentials.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("moved-pass"), std::string::npos);
}

TEST_F(AccountControllerTest, AnOldPasswordThatIsNotTextIsDroppedOnceWithAWarning) {
    // Builds a save from scratch, with an address and a password but no credential file. The
    // running game is closed first, and the local store closes when the lambda returns, before the
    // caller starts the game.
    auto oldSave = [&](const std::string& password) {
        game.reset();
        std::filesystem::remove(data.path / "prefs.sqlite");
        std::filesystem::remove(data.path / "credentials.json");
        platform::PrefsStore prefs((data.path / "prefs.sqlite").string());
        prefs.SetString("Email", server_test::TestDatabase::UniqueEmail("old"));
        prefs.SetString("Password", password);
        prefs.Save();
    };
    // Joins the text of all log lines of one level, so an empty result means that there was none
    // of that level.
    auto lines = [](platform::Log::Level level) {
        std::string found;
        for (const auto& line : platform::Log::All())
            if (line.level == level) found += line.text + "\n";
        return found;
    };
    // A stray byte, an overlong form, a surrogate half, a sequence cut short.
    const std::vector<std::string> notText = {"pa\xff\xfess", "pass\xc0\xaf", "\xed\xa0\x80pass", "pass\xe2\x82"};
    for (size_t i = 0; i < notText.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        oldSave(notText[i]);
        Start();
        EXPECT_EQ(lines(platform::Log::Level::Error), "");
        EXPECT_NE(lines(platform::Log::Level::Warning).find("saved password"), std::string::npos);
        EXPECT_FALSE(game->world.prefs().HasKey("Password"));
        EXPECT_EQ(game->Text("Account Name Text"), "Guest");
        // With the password dropped there is nothing to log in with, so the start stays a guest's
        // and sends no request, although an e-mail is saved.
        EXPECT_EQ(game->InFlight(), 0u);
    }
    // The next start has nothing left to drop or to warn about.
    Start();
    EXPECT_EQ(lines(platform::Log::Level::Error), "");
    // The four starts above each logged this warning, so the check also relies on a new start
    // beginning with an empty log.
    EXPECT_EQ(lines(platform::Log::Level::Warning).find("saved password"), std::string::npos);
    EXPECT_NE(game->LogText().find("Needs login/register"), std::string::npos);
    // Text beyond ASCII is text: it moves.
    oldSave("pässwörd€\xf0\x9d\x84\x9e");
    Start();
    EXPECT_FALSE(game->world.prefs().HasKey("Password"));
    EXPECT_EQ(lines(platform::Log::Level::Warning).find("saved password"), std::string::npos);
    std::ifstream in(data.path / "credentials.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("pässwörd€\xf0\x9d\x84\x9e"), std::string::npos) << text.str();
}

TEST_F(AccountControllerTest, WhileLoggedInTheCountingBalanceIsSubmittedAndTheLastValueIsTheFinalOne) {
    Start();
    Register(server_test::TestDatabase::UniqueEmail("coins"), "secret-6", "Cole");
    // The display gets its text mesh within the batch, before a frame runs over it.
    game->world.BeginBatch();
    platform::GameObject* go = game->world.CreateGameObject("Coins");
    auto* display = go->AddComponent<game::CoinsUpdate>();
    display->texMesh = go->AddComponent<platform::TextMesh>();
    game->world.EndBatch();
    game->Frames(1);
    game::Wallet::Set(777'777);
    display->CoinsLerb(777'777);
    game->world.RunFor(0.6);  // the half-second count, a submission each frame
    ASSERT_TRUE(game->Settle());
    EXPECT_NE(game->LogText().find("hereeeee"), std::string::npos);
    EXPECT_NE(game->LogText().find("Successufull leaderboard sent"), std::string::npos);
    std::vector<platform::LeaderboardEntry> entries;
    bool done = false;
    auto& backend = game->world.services().Get<platform::BackendClient>();
    // The callback writes to locals by reference, so the test has to pump until it has run. A
    // failed request leaves done false, and the assertion below reports it.
    backend.GetLeaderboard("CoinsRanking", 0, 100, [&](const auto& e) { entries = e, done = true; }, nullptr);
    ASSERT_TRUE(testing_support::PumpUntil(game->world, [&] { return done; }));
    // Empty means that the player has no entry at all, which a plain zero could not tell apart
    // from a submitted zero.
    std::optional<int32_t> sent;
    for (const auto& e : entries)
        if (e.playerId == backend.PlayerId()) sent = e.value;
    // The count passes through many smaller values, so equality here means that none of those
    // submissions ended up replacing the last one. An empty optional compares unequal.
    EXPECT_EQ(sent, 777'777);
}

TEST_F(AccountControllerTest, TheCumulativeScoreStopsAtTheLargestStatisticInsteadOfWrapping) {
    Start();
    Register(server_test::TestDatabase::UniqueEmail("sum"), "secret-5", "Sue");
    // Five below the limit plus ten would be five past it, which overflows a 32-bit integer. The
    // expected result is the limit itself, 2147483647.
    game->world.prefs().SetInt("CumulativeScore", INT32_MAX - 5);
    AccountController::instance->UpdateCumulativeLeaderboardScore(10);
    // Checked before settling: the total is saved on the device at once and does not wait for the
    // server's answer.
    EXPECT_EQ(game->world.prefs().GetInt("CumulativeScore"), INT32_MAX);
    ASSERT_TRUE(game->Settle());
    EXPECT_NE(game->LogText().find("Updated leaderboard score: 2147483647"), std::string::npos);
    EXPECT_NE(game->LogText().find("Leaderboard updated successfully with score: 2147483647"), std::string::npos);
    // Ranks count from one, so zero stands for having no place and is shown as a word.
    AccountController::instance->UpdateLeaderboardPosition(0);
    EXPECT_EQ(game->Text("Position Text"), "Out");
    AccountController::instance->UpdateLeaderboardPosition(100);
    EXPECT_EQ(game->Text("Position Text"), "Pos: 100");
}

TEST_F(AccountControllerTest, ThrottledLoginsSayHowLongToWait) {
    const std::string email = server_test::TestDatabase::UniqueEmail("throttled");
    Start();
    Register(email, "secret-3", "Tom");
    OpenLoginPanel();
    ASSERT_TRUE(game->Press("Logout Button"));
    ASSERT_TRUE(game->Settle());
    // Returns the message shown after one attempt. It uses EXPECT because the ASSERT macros return
    // without a value and cannot be used in a function that returns one.
    auto login = [&](const std::string& password) {
        OpenLoginPanel();
        game->Type("Email Input", email);
        game->Type("Password Input", password);
        EXPECT_TRUE(game->Press("Panel Login Button"));
        EXPECT_TRUE(game->Settle());
        return game->Text("Account Message Text");
    };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(login("wrong-pass"), "Wrong e-mail or password.") << i;
    // The seventh attempt uses the right password and is still refused, so the throttle is applied
    // whatever the password is.
    const std::string throttled = login("secret-3");
    EXPECT_EQ(throttled.rfind("too many attempts, try again in ", 0), 0u) << throttled;
    // The prefix is 32 characters long, so the number starts at offset 32, and atoi stops at the
    // space after it: "... in 298 s" gives 298.
    const int seconds = std::atoi(throttled.c_str() + 32);
    // The remaining wait shrinks while the test runs, so a range is accepted instead of exactly
    // 300.
    EXPECT_GT(seconds, 250) << throttled;
    EXPECT_LE(seconds, 300) << throttled;
    EXPECT_EQ(throttled.substr(throttled.size() - 2), " s");
    EXPECT_FALSE(AccountController::HasLogedIn);
}

TEST_F(AccountControllerTest, RecoveryMailIsSentForTheTypedAddress) {
    const std::string email = server_test::TestDatabase::UniqueEmail("rec");
    Start();
    Register(email, "secret-9", "Rae");
    OpenLoginPanel();
    // Typed again so that the field surely holds the address, whatever the registration and the
    // reopened panel left in it.
    game->Type("Email Input", email);
    ASSERT_TRUE(game->Press("Reset Password Button"));
    ASSERT_TRUE(game->Settle());
    EXPECT_EQ(game->Text("Account Message Text"), "Password reset email sent!");
}

}  // namespace
