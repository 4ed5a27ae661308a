#include "core/format_thousands.h"
#include "lobby/reskin_ui.h"

#include <gtest/gtest.h>

#include "core/sound_fx_manager.h"
#include "lobby_fixture.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/toggle.h"
#include "scenes/game_world_reset.h"
#include "slots/rank.h"

namespace {

using testing_support::LobbyTest;

bool MenuMusicMuted(testing_support::SceneHarness& h) {
    return h.Object("MenuMusic").GetComponent<platform::AudioSource>()->mute();
}
bool MusicSwitchOn(testing_support::SceneHarness& h) { return h.Object("Music Switch").GetComponent<platform::Toggle>()->isOn(); }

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
        EXPECT_TRUE(h.Object("MenuMusic").GetComponent<platform::AudioSource>()->isPlaying());
    }
}

TEST_F(LobbyTest, MusicSwitchMutesTheMenuMusicAndRemembersIt) {
    OpenLobby();
    Tap("Settings Button");
    Tap("Options Tab");
    Tap("Music Switch");
    EXPECT_TRUE(MenuMusicMuted(h));
    EXPECT_EQ(prefs.GetInt("MusicMuted", -1), 1);
    OpenLobby();  // a later visit starts muted
    EXPECT_FALSE(MusicSwitchOn(h));
    EXPECT_TRUE(MenuMusicMuted(h));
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

TEST_F(LobbyTest, BonusCoinPaysTheRanksBonusAndNothingWithoutARankManager) {
    struct Case {
        bool rankManager;
        int shown;
        int paid;
    } cases[] = {{true, 1, 500}, {true, 3, 1000}, {false, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rankManager ? "level " + std::to_string(c.shown) : "no RankManager");
        SaveShownRank(c.shown);
        SetBalance(2000);
        OpenLobby();
        if (!c.rankManager) {
            platform::Destroy(&h.Object("RankManager"));
            h.Frames(1);
            ASSERT_FALSE(h.Exists("RankManager"));
        }
        const int rewards = h.Played("sfx/dailyRewardSound");
        Tap("Bonus Plus Button");
        ASSERT_TRUE(h.Active("Bonus Coin Panel"));
        EXPECT_EQ(h.Played("sfx/dailyRewardSound"), rewards + 1);
        // The panel states what the collect pays.
        EXPECT_EQ(h.Text("Bonus Amount Text"), c.rankManager ? "+" + game::FormatThousands(c.paid) + " coins" : "");
        Tap("Collect Bonus Button");
        EXPECT_FALSE(h.Active("Bonus Coin Panel"));
        EXPECT_EQ(game::Game::noOfCoinsLeft, 2000 + c.paid);
        EXPECT_EQ(prefs.GetInt("Coins Left", 0), 2000 + c.paid);
        h.Run(0.6);
        EXPECT_EQ(h.Text("Balance Text"), c.paid ? (c.paid == 500 ? "2,500" : "3,000") : "2,000");
    }
}

TEST(ReskinUITest, BonusRoundWinShowsThePrize) {
    platform::World world;
    game::ReskinUI* reskin = world.CreateGameObject("Reskin")->AddComponent<game::ReskinUI>();
    platform::GameObject* panel = world.CreateGameObject("Bonus Winnings");
    panel->SetActive(false);
    reskin->bonusWinningsPanel = panel;
    reskin->bonuswinsText = world.CreateGameObject("Prize")->AddComponent<platform::Text>();
    reskin->BonusRounWin("12,500");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(reskin->bonuswinsText->text, "12,500");
}

TEST(ReskinUITest, BonusCoinOutsideTheLobbyPaysOnceAndClosesWithoutAHud) {
    platform::World world;
    scenes::ResetGameWorld();
    platform::GameObject* manager = world.CreateGameObject("RankManager");
    manager->AddComponent<game::Rank>()->bonusCoinReward = 700;
    game::ReskinUI* reskin = world.CreateGameObject("Reskin")->AddComponent<game::ReskinUI>();
    platform::GameObject* panel = world.CreateGameObject("Bonus Coin");
    reskin->bonusCoin = panel;
    reskin->RecieveBonusCoin();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50700);
    EXPECT_EQ(world.prefs().GetInt("Coins Left", 0), 50700);
    EXPECT_FALSE(panel->activeSelf()) << "an open panel would pay again";
}

}  // namespace
