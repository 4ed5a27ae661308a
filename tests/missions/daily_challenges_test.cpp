// The daily challenge: five minutes of active play a day, added up over
// launches, collected once a day, starting over once at local midnight.
#include "missions/daily_challenges_with_persistent_timers.h"
#include "missions/day_fixture.h"
#include "missions/mission_reward.h"
#include "missions/time_tracker.h"
#include "platform/ui/sprite_renderer.h"

namespace {

using game::DailyChallengesWithPersistentTimers;
using platform::DateTime;

// Builds one challenge by hand in the current world. Launch must come before Build because it
// creates that world, and after each new launch Build must run again, since these pointers belong
// to the world that is gone.
class DailyChallengeTest : public testing_support::DayFixture {
protected:
    DailyChallengesWithPersistentTimers* challenge = nullptr;
    platform::Button* button = nullptr;
    platform::Text* text = nullptr;
    platform::GameObject* panel = nullptr;

    void Build() {
        auto& w = *world;
        // The references are set inside the batch, so the challenge has its button, text and panel
        // before its first frame.
        w.BeginBatch();
        platform::GameObject* b = w.CreateGameObject("Challenge Button");
        b->AddComponent<platform::SpriteRenderer>();
        button = b->AddComponent<platform::Button>();
        // The reward lies on the button's own object. Each claim adds 2000, which takes the
        // balance from 50000 to 52000 and then to 54000.
        b->AddComponent<game::MissionReward>()->rewardedAmount = 2000;
        text = w.CreateGameObject("Challenge Text")->AddComponent<platform::Text>();
        panel = w.CreateGameObject("Reward Panel");
        panel->SetActive(false);
        challenge = w.CreateGameObject("Daily Challenge")->AddComponent<DailyChallengesWithPersistentTimers>();
        challenge->rewardButton = button;
        challenge->timerText = text;
        challenge->rewardPanel = panel;
        w.EndBatch();
        Frames(1);
    }
    platform::Color Tint() const { return button->gameObject()->GetComponent<platform::SpriteRenderer>()->color; }
};

TEST_F(DailyChallengeTest, FiveMinutesOfPlayUnlockTheButtonAlsoOnTheFirstLaunchOfANewDay) {
    for (bool yesterdaySaved : {false, true}) {
        SCOPED_TRACE(yesterdaySaved ? "progress saved yesterday" : "fresh install");
        Launch(DateTime(2026, 12, 24, 10, 0, 0));
        if (yesterdaySaved) {
            // Yesterday's 250 seconds must be dropped. If they were kept, the text would start at
            // 00:50 instead of 05:00.
            prefs().SetString("LastResetDate", "2026-12-23");
            prefs().SetFloat("ActiveTime", 250);
            prefs().SetFloat("RemainingTime", 50);
        }
        Build();
        EXPECT_EQ(text->text, "05:00");
        EXPECT_FALSE(button->interactable);
        // The text drops fractions of a second, so with about half a second left it already reads
        // 00:00 while the button must stay locked.
        Run(299.5);
        EXPECT_EQ(text->text, "00:00");  // under a second to go
        EXPECT_FALSE(button->interactable);
        Run(1.1);
        EXPECT_EQ(text->text, "00:00");
        EXPECT_TRUE(button->interactable);
        Kill();
        // Both rows use the same preference file. It is removed once the world is gone, or the
        // second row would begin with the first row's progress.
        std::filesystem::remove(prefsPath);
    }
}

TEST_F(DailyChallengeTest, PlayAddsUpOverLaunchesOfOneDayAndPausedOrUnfocusedTimeDoesNot) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    Run(100);
    world->Pause();
    world->clock().Advance(600);  // no frames run while paused
    world->Resume();
    world->SetFocus(false);
    // Frames do run here, unlike during the pause above, so only the lost focus can keep these 600
    // seconds from counting.
    Run(600);
    world->SetFocus(true);
    Run(100);
    Close();
    Launch(DateTime(2026, 12, 24, 18, 0, 0));
    Build();
    // 100 seconds before the pause and 100 after it leave 300 - 200 = 100, shown as 01:40.
    EXPECT_EQ(text->text, "01:40");
    Run(100.5);
    EXPECT_TRUE(button->interactable);
}

TEST_F(DailyChallengeTest, CollectingPaysOnceADayAndIsKeptThroughAKillARestartAndAClockSetBack) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    challenge->OnRewardCollected();  // not reached yet
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
    Run(301);
    // Two presses and a direct call follow each other. The first pays, and the other two must find
    // the day's claim already made.
    button->Press();
    button->Press();
    challenge->OnRewardCollected();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 52000);
    EXPECT_EQ(text->text, "Mission Claimed");
    EXPECT_EQ(Tint(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(button->interactable);
    Kill();  // right after the claim: the claim and its coins were saved together

    // The second date lies before the claim. A claim dated later than today must still block, or
    // setting the clock back would earn the reward again.
    for (DateTime when : {DateTime(2026, 12, 24, 20, 0, 0), DateTime(2026, 12, 23, 20, 0, 0)}) {
        SCOPED_TRACE(when.DateText());
        Launch(when);
        EXPECT_EQ(game::Game::noOfCoinsLeft, 52000);
        Build();
        EXPECT_EQ(text->text, "Mission Claimed");
        // Another full five minutes of play must not unlock a challenge that is already claimed.
        Run(301);
        button->Press();
        challenge->OnRewardCollected();
        EXPECT_EQ(game::Game::noOfCoinsLeft, 52000);
        EXPECT_EQ(prefs().GetString("RewardCollected"), "2026-12-24");
        Close();
    }
}

TEST_F(DailyChallengeTest, LocalMidnightWhileRunningStartsTheChallengeOverOnce) {
    Launch(DateTime(2026, 12, 24, 23, 54, 0));
    Build();
    // 23:54:00 plus 301 seconds is 23:59:01, so the claim still belongs to the old day.
    Run(301);
    button->Press();
    ASSERT_EQ(game::Game::noOfCoinsLeft, 52000);
    Run(60);  // one second past midnight
    EXPECT_EQ(prefs().GetString("LastResetDate"), "2026-12-25");
    // The last digit is left out because the countdown has already run for about a second of the
    // new day.
    EXPECT_EQ(text->text.substr(0, 4), "04:5");  // counting again from 05:00
    EXPECT_FALSE(button->interactable);
    Run(300);
    button->Press();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 54000);
}

TEST_F(DailyChallengeTest, TheTrackerStartsFromTheSavedActiveTimeAndCountsWhileTracking) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    // Written before the tracker is added, because the tracker starts from the saved value: 42 +
    // 10 seconds gives 52.
    prefs().SetFloat("ActiveTime", 42);
    auto* tracker = world->CreateGameObject("Tracker")->AddComponent<game::TimeTracker>();
    // A second tracker must not take the static Instance away from the first.
    world->CreateGameObject("Tracker 2")->AddComponent<game::TimeTracker>();
    Run(10);
    EXPECT_EQ(game::TimeTracker::Instance.get(), tracker);
    EXPECT_NEAR(tracker->ActiveTime, 52, 0.05);
    tracker->PauseTracking();
    Run(10);
    EXPECT_NEAR(tracker->ActiveTime, 52, 0.05);
    tracker->SaveActiveTime();
    EXPECT_NEAR(prefs().GetFloat("ActiveTime"), 52, 0.05);
}

}  // namespace
