/*
 * Checks how the coin balance and the theme unlock flag travel between static memory and the prefs
 * store, and how the mute toggle treats a list with gaps. The state is static and outlives a test,
 * so each test resets it first. Load and save take no arguments; their effect is seen in the prefs
 * of the world the test has created.
 */
#include "core/game.h"

#include <gtest/gtest.h>

#include "core/sound_fx_manager.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "scenes/game_world_reset.h"

using namespace game;

namespace {

class GameStateTest : public ::testing::Test {
protected:
    platform::World world;
    void SetUp() override { scenes::ResetGameWorld(); }
    platform::PrefsStore& prefs() { return world.prefs(); }
};

}  // namespace

TEST_F(GameStateTest, FirstLaunchKeepsStartValues) {
    Game::LoadGameSettings();
    EXPECT_EQ(Game::noOfCoinsLeft, 50000);
    EXPECT_EQ(Game::isAllThemeUnlocked, 0);
}

TEST_F(GameStateTest, StoredValueWinsOverMemoryAbsentKeyKeepsMemory) {
    // Nothing is stored yet, so the load has to leave this value alone and not fall back to 50000.
    Game::noOfCoinsLeft = 1234;
    Game::LoadGameSettings();
    EXPECT_EQ(Game::noOfCoinsLeft, 1234);
    prefs().SetInt("Coins Left", 777);
    Game::LoadGameSettings();
    EXPECT_EQ(Game::noOfCoinsLeft, 777);
}

TEST_F(GameStateTest, NegativeBalanceRoundTrips) {
    Game::noOfCoinsLeft = -250;
    Game::SaveGameSettings();
    // Cleared so that the -250 below can only have come from the store.
    Game::noOfCoinsLeft = 0;
    Game::LoadGameSettings();
    EXPECT_EQ(Game::noOfCoinsLeft, -250);
}

TEST_F(GameStateTest, TheThemeUnlockFlagIsSavedAndLoaded) {
    Game::isAllThemeUnlocked = 1;
    Game::SaveGameSettings();
    EXPECT_EQ(prefs().GetInt("Is All Theme Unlocked", -1), 1);
    Game::isAllThemeUnlocked = 0;
    Game::LoadGameSettings();
    EXPECT_EQ(Game::isAllThemeUnlocked, 1);
    prefs().SetInt("Is All Theme Unlocked", 0);
    Game::LoadGameSettings();
    EXPECT_EQ(Game::isAllThemeUnlocked, 0);
}

TEST_F(GameStateTest, ResetLeavesExactlyTheTwoKeys) {
    prefs().SetInt("RankPoints", 90);
    prefs().SetString("JACKPOT_STARTCasino", "-8584975396854775808");
    prefs().SetInt("SpinCount", 3);
    Game::noOfCoinsLeft = 5;
    Game::Reset();
    // Comparing the whole key list shows that the other three keys are gone, not merely that the
    // two are present.
    EXPECT_EQ(prefs().Keys(), (std::vector<std::string>{"Coins Left", "Is All Theme Unlocked"}));
    EXPECT_EQ(prefs().GetInt("Coins Left"), 50000);
    EXPECT_EQ(prefs().GetInt("Is All Theme Unlocked", -1), 0);
    EXPECT_EQ(Game::noOfCoinsLeft, 50000);
}

TEST(SoundFxManagerTest, MuteFlipsEachSourceAndSkipsUnsetOrDestroyed) {
    platform::World world;
    scenes::ResetGameWorld();
    auto* go = world.CreateGameObject("Sounds");
    auto* fx = go->AddComponent<SoundFxManager>();
    std::vector<platform::AudioSource*> made;
    for (int i = 0; i < 3; ++i) made.push_back(world.CreateGameObject("s")->AddComponent<platform::AudioSource>());
    made[1]->SetMute(true);
    fx->spinSound = made[0];
    fx->WinSound = made[1];
    fx->instructionChageSound = made[2];
    EXPECT_EQ(SoundFxManager::instance.get(), fx);

    fx->MuteAllClips();  // before the first frame the list is empty
    EXPECT_FALSE(made[0]->mute());

    world.Frame(world.fixedStep());
    // Unset sources keep their places: only three of the 20 entries are set, and the first one is
    // empty.
    ASSERT_EQ(fx->allClips.size(), 20u);
    EXPECT_EQ(fx->allClips.front(), fx->buttonTapSound);
    EXPECT_EQ(fx->allClips.back().get(), made[2]);

    // The list still holds an entry for this source, and the toggle has to pass over it.
    world.Destroy(made[2]->gameObject());
    world.Frame(world.fixedStep());
    fx->MuteAllClips();
    // Each source flips on its own: the first goes from sounding to muted, the second the other
    // way, and a second call restores both.
    EXPECT_TRUE(made[0]->mute());
    EXPECT_FALSE(made[1]->mute());  // flags that differed stay different
    fx->MuteAllClips();
    EXPECT_FALSE(made[0]->mute());
    EXPECT_TRUE(made[1]->mute());
}
