/*
 * Checks the lobby's settings overlay, its music and sound switches, and the level bonus from
 * offer to payment. Most tests prepare saved values, open the lobby, tap objects by name, and then
 * compare what the scene shows with the balance in memory and in the preferences. That order
 * matters, because the lobby takes up saved values as it opens. The restart test runs several game
 * sessions on one preferences file, and the last two tests use the reskin component in a bare
 * world with no lobby around it.
 */
#include "lobby/reskin_ui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/format_thousands.h"
#include "core/sound_fx_manager.h"
#include "lobby/level_bonus.h"
#include "lobby_fixture.h"
#include "platform/services/recording_url_opener.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "scenes/game_world_reset.h"
#include "slots/rank.h"

namespace {

using testing_support::LobbyTest;

bool MenuMusicMuted(testing_support::SceneHarness& h) {
    return h.Object("MenuMusic").GetComponent<platform::AudioSource>()->mute();
}
bool MusicSwitchOn(testing_support::SceneHarness& h) { return h.Object("Music Switch").GetComponent<platform::Toggle>()->isOn(); }

TEST_F(LobbyTest, TheSettingsLinksOpenThisGamesOwnPages) {
    OpenLobby();
    Tap("Settings Button");
    Tap("Options Tab");
    for (const char* link : {"Golden Reels Button", "Lucky 777 Button", "Bingo Button", "Developer Button",
                             "Website Button", "Privacy Button"})
        Tap(link);
    const auto& opened = static_cast<platform::RecordingUrlOpener&>(world.services().Get<platform::UrlOpener>()).opened();
    // Stops here on a wrong count, since one silent button would otherwise go unnoticed in the
    // loop below.
    ASSERT_EQ(opened.size(), 6u);
    for (const std::string& url : opened) {
        ASSERT_EQ(url.rfind("file://", 0), 0u) << url;
        EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
    }
}

TEST_F(LobbyTest, SavedMusicMutedSetsTheSwitchAndTheMenuMusic) {
    struct Case {
        int saved;  // -1: no key
        bool switchOn, muted;
    } cases[] = {{-1, true, false}, {0, true, false}, {1, false, true}, {7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("MusicMuted " + std::to_string(c.saved));
        if (c.saved < 0)
            prefs.DeleteKey("MusicMuted");
        else
            prefs.SetInt("MusicMuted", c.saved);
        OpenLobby();
        EXPECT_EQ(MusicSwitchOn(h), c.switchOn);
        EXPECT_EQ(MenuMusicMuted(h), c.muted);
        // Muting silences the source without stopping it, so the music is still running when it is
        // switched on again.
        EXPECT_TRUE(h.Object("MenuMusic").GetComponent<platform::AudioSource>()->isPlaying());
    }
}

TEST_F(LobbyTest, MusicSwitchMutesTheMenuMusicAndRemembersIt) {
    OpenLobby();
    Tap("Settings Button");
    Tap("Options Tab");
    Tap("Music Switch");
    EXPECT_TRUE(MenuMusicMuted(h));
    // The fallback of -1 tells a key that was never written from a saved 0.
    EXPECT_EQ(prefs.GetInt("MusicMuted", -1), 1);
    OpenLobby();  // a later visit starts muted
    EXPECT_FALSE(MusicSwitchOn(h));
    EXPECT_TRUE(MenuMusicMuted(h));
    // The lobby was built again, so the overlay is closed and has to be opened anew before the
    // switch can be tapped.
    Tap("Settings Button");
    Tap("Options Tab");
    Tap("Music Switch");
    EXPECT_FALSE(MenuMusicMuted(h));
    EXPECT_EQ(prefs.GetInt("MusicMuted", -1), 0);
}

TEST_F(LobbyTest, SoundSwitchMutesEveryEffectAndBack) {
    OpenLobby();
    Tap("Settings Button");
    Tap("Options Tab");
    Tap("Sound Switch");
    // Effects are muted one by one on the shared manager's clips, so a clip the switch missed
    // would show up here.
    for (auto& clip : game::SoundFxManager::instance->allClips) EXPECT_TRUE(clip->mute());
    Tap("Sound Switch");
    for (auto& clip : game::SoundFxManager::instance->allClips) EXPECT_FALSE(clip->mute());
}

TEST_F(LobbyTest, SettingsOverlayOpensOnTheProfileAndTurnsItsPages) {
    OpenLobby();
    Tap("Settings Button");
    EXPECT_TRUE(h.Active("Profile Page"));
    EXPECT_FALSE(h.Active("Options Page"));
    Tap("Options Tab");
    EXPECT_TRUE(h.Active("Options Page"));
    EXPECT_FALSE(h.Active("Profile Page"));
    Tap("Top10 Tab");
    EXPECT_TRUE(h.Active("Top10 Page"));
    EXPECT_FALSE(h.Active("Options Page"));
    // Closed while Top10 is showing, so the profile seen at the next opening must come from a
    // reset and not from the page last left.
    Tap("Settings Close Button");
    EXPECT_FALSE(h.Active("Settings Panel"));
    Tap("Settings Button");  // opens on the profile again
    EXPECT_TRUE(h.Active("Profile Page"));
    EXPECT_FALSE(h.Active("Top10 Page"));
    // The settings button shows above the overlay's dim, at its own place, and closes it.
    const auto at = [&](const char* name) { return h.Object(name).transform()->position(); };
    EXPECT_EQ(at("Settings Panel Toggle").x, at("Settings Button").x);
    EXPECT_EQ(at("Settings Panel Toggle").y, at("Settings Button").y);
    Tap("Settings Panel Toggle");
    EXPECT_FALSE(h.Active("Settings Panel"));
    Tap("Settings Button");
    EXPECT_TRUE(h.Active("Settings Panel"));
}

// Reads the button's own flag, which can be off while the button is still visible.
bool Pressable(testing_support::SceneHarness& h, const std::string& name) {
    return h.Object(name).GetComponent<platform::Button>()->interactable;
}

TEST_F(LobbyTest, EachLevelsBonusIsPaidOnceAndThePanelStatesItBeforeThePress) {
    // Level 3 reached and nothing collected yet: levels 1 to 3 pay 500 + 750 + 1,000.
    struct Case {
        // The level as the player counts it, starting at 1.
        int shown;
        int paid;
        const char* caption;
    } cases[] = {{1, 500, "COLLECT 500"}, {3, 2250, "COLLECT 2,250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.shown));
        // The round before stored its collected level; without this, level 3 would pay only what
        // lies above level 1.
        prefs.DeleteKey(game::LevelBonus::kCollectedKey);
        SaveShownRank(c.shown);
        SetBalance(2000);
        OpenLobby();
        EXPECT_TRUE(h.Active("Bonus Plus Button Waiting"));
        EXPECT_TRUE(h.Active("Bonus Button Waiting"));
        // Counted before the tap, so earlier plays of the sound do not matter.
        const int rewards = h.Played("sfx/dailyRewardSound");
        Tap("Bonus Plus Button");
        ASSERT_TRUE(h.Active("Bonus Coin Panel"));
        EXPECT_EQ(h.Played("sfx/dailyRewardSound"), rewards + 1);
        EXPECT_EQ(h.Text("Collect Bonus Button Caption"), c.caption);
        Tap("Collect Bonus Button");
        EXPECT_FALSE(h.Active("Bonus Coin Panel"));
        EXPECT_EQ(game::Game::noOfCoinsLeft, 2000 + c.paid);
        // The coins must be saved on collection, not first when the game quits.
        EXPECT_EQ(prefs.GetInt("Coins Left", 0), 2000 + c.paid);
        // Memory and the saved value are checked at once, the displayed balance only after 0.6
        // seconds. For level 3 it then reads 2,000 + 2,250 = "4,250".
        h.Run(0.6);
        EXPECT_EQ(h.Text("Balance Text"), game::FormatThousands(2000 + c.paid));
        EXPECT_FALSE(h.Active("Bonus Plus Button Waiting"));
        EXPECT_FALSE(h.Active("Bonus Button Waiting"));
        // Opened again from either control: nothing waits, and collect pays nothing.
        for (const char* control : {"Bonus Button", "Bonus Plus Button"}) {
            Tap(control);
            ASSERT_TRUE(h.Active("Bonus Coin Panel"));
            EXPECT_EQ(h.Text("Collect Bonus Button Caption"), "COLLECTED");
            EXPECT_FALSE(Pressable(h, "Collect Bonus Button"));
            // The message names the next level to reach: 2 after level 1, 4 after level 3.
            EXPECT_NE(h.Text("Bonus Coin Message").find("Reach level " + std::to_string(c.shown + 1)), std::string::npos)
                << h.Text("Bonus Coin Message");
            // The result is ignored on purpose: whether or not the disabled button accepts the
            // press, the balance must not move.
            h.Press("Collect Bonus Button");
            EXPECT_EQ(game::Game::noOfCoinsLeft, 2000 + c.paid) << "paid again";
            Tap("Bonus Close Button");
            EXPECT_FALSE(h.Active("Bonus Coin Panel"));
        }
        EXPECT_EQ(game::Game::noOfCoinsLeft, 2000 + c.paid);
    }
}

TEST_F(LobbyTest, ALevelBonusWithoutARankManagerPaysNothing) {
    SetBalance(2000);
    OpenLobby();
    platform::Destroy(&h.Object("RankManager"));
    // The destroyed object is gone only after a frame has run; the assertion below makes sure of
    // it before the bonus is tried.
    h.Frames(1);
    ASSERT_FALSE(h.Exists("RankManager"));
    Tap("Bonus Plus Button");
    Tap("Collect Bonus Button");
    // Collecting must still close the panel when there is nothing to pay, or the player would be
    // stuck in front of it.
    EXPECT_FALSE(h.Active("Bonus Coin Panel"));
    EXPECT_EQ(game::Game::noOfCoinsLeft, 2000);
}

// A restart neither offers a collected bonus again nor loses one still waiting.
TEST(LevelBonusTest, TheCollectedLevelSurvivesARestart) {
    // The process id keeps test processes running side by side out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("slots-level-bonus-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    testing_support::SceneHarness::Options options;
    options.prefsPath = (dir / "prefs.sqlite").string();
    // Each call is one complete run of the game on the same file: load the lobby, let it settle
    // for three frames, answer the reminder question, play, quit. The harness is destroyed on
    // return, so only the file carries state to the next call. A failed ASSERT inside the callback
    // leaves just that callback, and the quit still follows.
    auto session = [&](const std::function<void(testing_support::SceneHarness&)>& play) {
        testing_support::SceneHarness h(options);
        h.world.scenes().LoadScene("Main Menu");
        h.Frames(3);
        testing_support::AnswerReminderQuestion(h.world);
        play(h);
        h.world.Quit();
    };
    session([&](testing_support::SceneHarness& h) {
        ASSERT_TRUE(h.Press("Bonus Plus Button"));
        ASSERT_TRUE(h.Press("Collect Bonus Button"));
        // A new game holds 50,000 coins, and level 1 adds 500.
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
        // What a process killed now would find: the coins and the collected level.
        platform::PrefsStore onDisk(options.prefsPath);
        // Read through a second store while the game is still open, so values that were only in
        // memory would come back as -1.
        EXPECT_EQ(onDisk.GetInt("Coins Left", -1), 50500);
        EXPECT_EQ(onDisk.GetInt(game::LevelBonus::kCollectedKey, -1), 1);
    });
    session([](testing_support::SceneHarness& h) {
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
        EXPECT_FALSE(h.Active("Bonus Plus Button Waiting"));
        ASSERT_TRUE(h.Press("Bonus Plus Button"));
        EXPECT_EQ(h.Text("Collect Bonus Button Caption"), "COLLECTED");
        // Level 2 is reached, and the game closes before its bonus is collected.
        h.world.prefs().SetInt("UserRank", 1);
    });
    // A UserRank of 1 means level 2, since ranks count from 0. Level 1 is already collected, so
    // only 750 waits: 50,500 + 750 = 51,250.
    session([](testing_support::SceneHarness& h) {
        EXPECT_TRUE(h.Active("Bonus Plus Button Waiting"));
        ASSERT_TRUE(h.Press("Bonus Plus Button"));
        EXPECT_EQ(h.Text("Collect Bonus Button Caption"), "COLLECT 750");
        ASSERT_TRUE(h.Press("Collect Bonus Button"));
        EXPECT_EQ(game::Game::noOfCoinsLeft, 51250);
    });
    std::filesystem::remove_all(dir);
}

TEST(ReskinUITest, BonusRoundWinShowsThePrize) {
    platform::World world;
    scenes::ResetGameWorld();
    game::ReskinUI* reskin = world.CreateGameObject("Reskin")->AddComponent<game::ReskinUI>();
    platform::GameObject* panel = world.CreateGameObject("Bonus Winnings");
    // Hidden first, so the win itself has to open the panel.
    panel->SetActive(false);
    reskin->bonusWinningsPanel = panel;
    reskin->bonuswinsText = world.CreateGameObject("Prize")->AddComponent<platform::Text>();
    reskin->BonusRounWin("12,500");
    EXPECT_TRUE(panel->activeSelf());
    // The prize arrives as finished text and is shown unchanged, comma included.
    EXPECT_EQ(reskin->bonuswinsText->text, "12,500");
}

TEST(ReskinUITest, BonusCoinOutsideTheLobbyPaysOnceAndClosesWithoutAHud) {
    platform::World world;
    scenes::ResetGameWorld();
    platform::GameObject* manager = world.CreateGameObject("RankManager");
    // The last number of each rank is its bonus. Only the first rank is reached, so 50,000 + 700 =
    // 50,700, and the second rank's 900 stays out.
    manager->AddComponent<game::Rank>()->userRanks = {{"First", 0, 1500, 700}, {"Second", 1, 2100, 900}};
    game::ReskinUI* reskin = world.CreateGameObject("Reskin")->AddComponent<game::ReskinUI>();
    platform::GameObject* panel = world.CreateGameObject("Bonus Coin");
    reskin->bonusCoin = panel;
    reskin->RecieveBonusCoin();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50700);
    EXPECT_EQ(world.prefs().GetInt("Coins Left", 0), 50700);
    EXPECT_FALSE(panel->activeSelf()) << "an open panel would pay again";
    // Reopening by hand gets past the closed panel, so the record of the collected level alone has
    // to stop a second payment.
    panel->SetActive(true);
    reskin->RecieveBonusCoin();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50700) << "the level's bonus is paid once";
}

}  // namespace
