// The three watch-ads missions: every paid video counts for all three, each
// capped at its target and claimed once a day.
#include "missions/day_fixture.h"
#include "missions/mission_reward.h"
#include "missions/watch_ads_mission.h"

namespace {

using game::WatchAdsMission;
using platform::DateTime;

// Drives the component in a bare test world with no scene and no video: a test launches at a
// chosen date, calls Build for the component with its three buttons and texts, reports videos
// straight to OnAdWatched, then reads the buttons, texts, coins and prefs. Launch has to come
// before Build, which fills the current world, and each relaunch that looks at the mission needs a
// new Build. The prefs file carries over from one launch to the next, which the kill and clock
// tests rely on and the table tests undo by deleting it.
class WatchAdsMissionTest : public testing_support::DayFixture {
protected:
    WatchAdsMission* mission = nullptr;
    std::array<platform::Button*, 3> buttons{};
    std::array<platform::Text*, 3> texts{};

    void Build() {
        auto& w = *world;
        // The component is added before its buttons and texts exist, so the setup is one batch: by
        // EndBatch all six references are filled in, and only then does a first frame run.
        w.BeginBatch();
        mission = w.CreateGameObject("Watch Ads")->AddComponent<WatchAdsMission>();
        // Both arrays list the fields by rising target, so index 0, 1 and 2 mean 5, 10 and 15
        // videos in every helper and table below.
        std::array<platform::Ref<platform::Button>*, 3> b{&mission->missionButton_5Ads, &mission->missionButton_10Ads, &mission->missionButton_15Ads};
        std::array<platform::Ref<platform::Text>*, 3> t{&mission->missionText_5Ads, &mission->missionText_10Ads, &mission->missionText_15Ads};
        for (size_t i = 0; i < 3; ++i) {
            platform::GameObject* go = w.CreateGameObject("Ads Mission " + std::to_string(i));
            buttons[i] = go->AddComponent<platform::Button>();
            // With 1000 a claim and a starting balance of 50000, one payment reads 51000 and a
            // second one 52000.
            go->AddComponent<game::MissionReward>()->rewardedAmount = 1000;
            texts[i] = w.CreateGameObject("Ads Text " + std::to_string(i))->AddComponent<platform::Text>();
            *b[i] = buttons[i];
            *t[i] = texts[i];
        }
        w.EndBatch();
        Frames(1);
    }
    void Watch(int n) {
        // Goes through Instance and not the mission pointer, so the videos reach whichever copy
        // holds the singleton.
        for (int i = 0; i < n; ++i) WatchAdsMission::Instance->OnAdWatched();
    }
    std::array<std::string, 3> Texts() const { return {texts[0]->text, texts[1]->text, texts[2]->text}; }
    std::array<bool, 3> Unlocked() const { return {buttons[0]->interactable, buttons[1]->interactable, buttons[2]->interactable}; }
};

TEST_F(WatchAdsMissionTest, VideosCountForAllThreeUpToTheirTargets) {
    struct Case {
        int videos;
        std::array<std::string, 3> texts;
        std::array<bool, 3> unlocked;
    };
    const Case cases[] = {
        {0, {"0/5 Free coins collected", "0/10 Free coins collected", "0/15 Free coins collected"}, {false, false, false}},
        {7, {"5/5 Free coins collected", "7/10 Free coins collected", "7/15 Free coins collected"}, {true, false, false}},
        {20, {"5/5 Free coins collected", "10/10 Free coins collected", "15/15 Free coins collected"}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.videos);
        Launch(DateTime(2026, 12, 24, 10, 0, 0));
        Build();
        Watch(c.videos);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(Unlocked(), c.unlocked);
        Kill();
        std::filesystem::remove(prefsPath);
    }
}

TEST_F(WatchAdsMissionTest, AClaimOneVideoShortOfItsTargetPaysNothing) {
    // The claims are also reached by name, past the locked button.
    struct Case {
        int videos;
        const char* claim;
        int mission;
    };
    // Each case stops one video below the target of the claim it calls, so an off-by-one in the
    // check would pay here.
    const Case cases[] = {{4, "ClaimReward_5Ads", 0}, {9, "ClaimReward_10Ads", 1}, {14, "ClaimReward_15Ads", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        Launch(DateTime(2026, 12, 24, 10, 0, 0));
        Build();
        Watch(c.videos);
        mission->CallByName(c.claim);
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
        // The key ends in the target: mission 0 gives 5, mission 1 gives 10, mission 2 gives 15.
        EXPECT_EQ(prefs().GetInt("AdsRewardClaimed_" + std::to_string(5 * (c.mission + 1))), 0);
        Watch(1);  // the target reached: now it pays
        mission->CallByName(c.claim);
        EXPECT_EQ(game::Game::noOfCoinsLeft, 51000);
        Kill();
        // Without this the second case would start from the 5 videos of the first: 9 more would
        // pass the target of 10 and the claim meant to fail would pay. The balance would also
        // start at 51000.
        std::filesystem::remove(prefsPath);
    }
}

TEST_F(WatchAdsMissionTest, AClaimPaysOnceAndHoldsThroughAKillAndAClockSetBackWhileTheOthersCountOn) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    Watch(5);
    mission->ClaimReward_10Ads();  // not reached
    // The press pays and the direct call after it must add nothing, so the balance moves by 1000
    // and not 2000.
    buttons[0]->Press();
    mission->ClaimReward_5Ads();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51000);
    EXPECT_FALSE(buttons[0]->interactable);
    Watch(1);
    EXPECT_EQ(texts[1]->text, "6/10 Free coins collected");
    Kill();  // the claim was saved with its coins, and every video as it was counted
    // A day earlier than the claim. An earlier date must not count as a new day, or the counts
    // would start over and the reward could be taken again.
    Launch(DateTime(2026, 12, 23, 10, 0, 0));
    Build();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51000);
    EXPECT_EQ(texts[0]->text, "5/5 Free coins collected");
    EXPECT_EQ(texts[1]->text, "6/10 Free coins collected");
    EXPECT_FALSE(buttons[0]->interactable);
    mission->ClaimReward_5Ads();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51000);
}

TEST_F(WatchAdsMissionTest, TheNextDayStartsOverOnceAndAVideoJustAfterMidnightCounts) {
    Launch(DateTime(2026, 12, 24, 23, 59, 50));
    Build();
    Watch(5);
    buttons[0]->Press();
    Run(11);  // 00:00:01
    Watch(1);
    // Runs on to 00:01:01. A second reset at the change of minute would wipe the new day's video
    // and show 0/5, while a missed reset at midnight would show 5/5.
    Run(60);  // through the minute 00:01
    EXPECT_EQ(Texts()[0], "1/5 Free coins collected");
    EXPECT_EQ(prefs().GetInt("AdsRewardClaimed_5"), 0);
    EXPECT_EQ(prefs().GetString("LastLoginDateAds"), "2026-12-25");
}

TEST_F(WatchAdsMissionTest, AClaimFoundOnAClockMovedBackStopsCountingAtItsMidnight) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    Watch(5);
    buttons[0]->Press();
    ASSERT_EQ(game::Game::noOfCoinsLeft, 51000);
    Close();
    Launch(DateTime(2026, 12, 25, 10, 0, 0));  // the next day starts over
    Build();
    Close();
    Launch(DateTime(2026, 12, 24, 23, 59, 59));  // and the clock goes back to the day of the claim
    Build();
    // The target is reached again, yet the button stays locked: the claim made on the 24th is
    // still remembered although the launch on the 25th came in between.
    Watch(5);
    EXPECT_FALSE(buttons[0]->interactable);
    mission->ClaimReward_5Ads();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51000);
    // From 23:59:59 to 00:00:01. No further video is watched, so the five just counted must
    // survive this midnight for the button to unlock.
    Run(2);  // its midnight: the 25th, not claimed yet
    EXPECT_TRUE(buttons[0]->interactable);
    buttons[0]->Press();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 52000);
}

TEST_F(WatchAdsMissionTest, ASecondCopyRemovesItselfAndTheFirstKeepsCounting) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    WatchAdsMission* first = mission;
    world->CreateGameObject("Watch Ads 2")->AddComponent<WatchAdsMission>();
    Frames(1);
    EXPECT_EQ(WatchAdsMission::Instance.get(), first);
    EXPECT_EQ(world->FindObjectsOfType<WatchAdsMission>().size(), 1u);
}

}  // namespace
