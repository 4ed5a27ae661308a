// The daily rewards as a player meets them in the lobby, driven by scenario
// commands: the missions panel, a claim and its notice, the gift, the house
// video, the permission question and the reminders.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/support/daily_commands.h"
#include "apps/support/scenario_runner.h"
#include "core/game.h"
#include "missions/watch_ads_mission.h"
#include "platform/clock/clock.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/services/house_video_service.h"
#include "platform/ui/text.h"
#include "scenes/daily_data.h"
#include "scenes/daily_rewards.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"

namespace {

using platform::World;

// Each test gets its own world, but the coin balance is a static of game::Game, so SetUp resets
// the game before the scenes are registered. The clock starts at a fixed date, and a fresh balance
// is 50000, from which the expected sums are counted.
class DailyRewardsSceneTest : public ::testing::Test {
protected:
    World world;
    // Declared before the runner, which is built on references to the world and both streams.
    std::ostringstream out, err;
    app::ScenarioRunner runner{world, out, err};

    void SetUp() override {
        scenes::ResetGameWorld();
        world.SetClock(std::make_unique<platform::Clock>(platform::Clock::Fixed(platform::DateTime(2026, 12, 24, 10, 0, 0))));
        scenes::RegisterAllScenes(world);
        app::DefineDailyCommands(runner);
    }
    void Run(const std::string& script) {
        // A failed ASSERT here leaves Run only; the test body goes on with its next line.
        ASSERT_EQ(runner.RunText(script, "daily.txt"), 0) << err.str();
    }
    std::string Text(const std::string& name) {
        // Inactive objects are found too, so a text can be read while its panel is hidden. The
        // named object must carry a Text component.
        auto* go = world.FindIncludingInactive(name);
        return go ? go->GetComponent<platform::Text>()->text : "(missing)";
    }
};

TEST_F(DailyRewardsSceneTest, AClaimFromTheMissionsPanelPaysOnceAndShowsItsNotice) {
    Run("scene \"Main Menu\"\n"
        "wait 0.1\n"
        "permission deny\n"
        "press \"Missions Button\"\n");
    EXPECT_EQ(Text("Mission 0 Progress"), "0/25 Spins");
    // The count goes straight into the prefs, past the 25 spins mission 0 asks for; the panel is
    // closed and opened again before the claim.
    world.prefs().SetInt("SpinCount", 60);
    Run("press \"Missions Close\"\n"
        "press \"Missions Button\"\n"
        "press \"Mission 0 Claim\"\n");
    EXPECT_EQ(Text("Mission 0 Progress"), "Completed");
    EXPECT_EQ(Text("Reward Notice Text"), "+500 coins");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
    // The notice covers the panel: a press on another claim does not reach it.
    Run("press \"Mission 1 Claim\"\n");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
    // The second press on mission 0 must add nothing: 50500 plus the 1000 of mission 1 gives
    // 51500.
    Run("press \"Notice OK\"\n"
        "press \"Mission 0 Claim\"\n"
        "press \"Mission 1 Claim\"\n");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51500);
}

TEST_F(DailyRewardsSceneTest, TheGiftComesAfterThirtyMinutesOfPlayAndPaysOnce) {
    // The waits add up to 1799.1 s, just short of the 1800 s of thirty minutes. The timer already
    // reads 00:00, so its text alone does not tell that the gift is there.
    Run("scene \"Main Menu\"\n"
        "wait 0.1\n"
        "permission allow\n"
        "wait 1799\n");
    EXPECT_FALSE(world.Find("GiftObject"));
    EXPECT_EQ(Text("TimerText"), "00:00");
    Run("wait 1\n"
        "press GiftObject\n");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51000);
    EXPECT_EQ(Text("TimerText"), "30:00");
    EXPECT_FALSE(world.Find("GiftObject"));
}

TEST_F(DailyRewardsSceneTest, TheGiftPressedDuringItsCountdownSaysWhenTheNextComes) {
    Run("scene \"Main Menu\"\n"
        "wait 0.1\n"
        "permission allow\n"
        "wait 120\n"
        "press \"Gift Waiting\"\n");
    EXPECT_TRUE(world.Find("Next Gift Notice"));
    // Compared with the live timer, so the test does not depend on the exact second.
    EXPECT_EQ(Text("Next Gift Notice Text"), "Next gift in " + Text("TimerText"));
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);  // nothing is paid early
    // No press is needed: the notice goes away by itself within these 3 seconds.
    Run("wait 3\n");
    EXPECT_FALSE(world.Find("Next Gift Notice"));
}

TEST_F(DailyRewardsSceneTest, AHouseVideoCountsWhenWatchedToTheEndAndNotWhenClosedEarly) {
    // Rates of 1 and 0 take chance out of loading and showing. With loadSeconds 1, a press after
    // 0.1 s finds no video, and a wait of 1.2 s is enough for one.
    platform::HouseVideoService::Settings s{.fillRate = 1, .loadSeconds = 1, .videoSeconds = 15, .showFailRate = 0};
    world.services().Set<platform::RewardedVideoService>(std::make_shared<platform::HouseVideoService>(
        s, scenes::HouseVideoClip(*scenes::DailyData::Default(), *scenes::GameData::Default())));
    Run("scene \"Main Menu\"\n"
        "wait 0.1\n"
        "permission deny\n"
        "press \"Missions Button\"\n"
        "press \"Mission Watch Button\"\n");  // not loaded yet: nothing shows
    EXPECT_FALSE(world.Find("House Video Clip"));
    // 5 of the 15 seconds have played, so the countdown reads 10.
    Run("wait 1.2\n"
        "press \"Mission Watch Button\"\n"
        "wait 5\n");
    ASSERT_TRUE(world.Find("House Video Clip"));
    EXPECT_EQ(Text("Video Countdown"), "Reward in 10 s");
    Run("press \"Missions Close\"\n");  // the clip covers the lobby
    EXPECT_TRUE(world.Find("Missions Panel"));
    // The second wait gives the next video time to load; without one, "video watch" would be
    // refused.
    Run("video close\n"
        "wait 1.2\n");
    EXPECT_FALSE(world.Find("House Video Clip"));
    EXPECT_EQ(Text("Mission 5 Progress"), "0/5 Free coins collected");
    Run("press \"Mission Watch Button\"\n"
        "video watch\n");
    EXPECT_EQ(Text("Mission 5 Progress"), "1/5 Free coins collected");
    EXPECT_EQ(game::WatchAdsMission::Instance->adsWatchedCount_15, 1);
}

TEST_F(DailyRewardsSceneTest, AResetOfTheGameForgetsTheDailyProgressAlsoOfTheLivingTree) {
    Run("scene \"Main Menu\"\n"
        "wait 0.1\n"
        "permission deny\n"
        "press \"Missions Button\"\n");
    world.prefs().SetInt("SpinCount", 30);
    // Counts an ad without playing a video, so the reset has ad progress to forget as well as a
    // claim.
    game::WatchAdsMission::Instance->OnAdWatched();
    Run("press \"Missions Close\"\n"
        "press \"Missions Button\"\n"
        "press \"Mission 0 Claim\"\n"
        "press \"Notice OK\"\n");
    ASSERT_EQ(game::Game::noOfCoinsLeft, 50500);
    // The lobby is still loaded here, so its living objects must drop their counts too, not just
    // the prefs.
    game::Game::Reset();
    Run("scene \"Main Menu\"\n"
        "wait 0.1\n"
        "permission deny\n"
        "press \"Missions Button\"\n");
    EXPECT_EQ(Text("Mission 0 Progress"), "0/25 Spins");
    EXPECT_EQ(Text("Mission 5 Progress"), "0/5 Free coins collected");
    // The prefs are read after quitting, which also covers anything written on the way out.
    Run("quit\n");
    EXPECT_EQ(world.prefs().GetString("MissionCollectedDate_0"), "");
    EXPECT_EQ(world.prefs().GetInt("AdsWatchedCount_5"), 0);
    EXPECT_EQ(world.prefs().GetInt("Coins Left"), 50000);
}

TEST_F(DailyRewardsSceneTest, CommandsRefuseWhatIsNotThere) {
    Run("scene \"Main Menu\"\n");
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"video watch", "no house video is playing"},
        {"permission maybe", "permission takes allow or deny"},
        {"advance soon", "advance needs seconds"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so a message left by an earlier command cannot satisfy the check.
        // Run is not used because it demands 0, while a refused command gives 2.
        err.str("");
        EXPECT_EQ(runner.RunText(c.line, "daily.txt"), 2) << c.line;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

}  // namespace
