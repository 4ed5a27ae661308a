// The return reward and its reminders: one reward per interval while the game
// runs, one after a long absence, three reminders at each pause, and a reward
// never lost to a kill nor paid twice.
#include "notify/notifaction_center.h"

#include "missions/day_fixture.h"
#include "platform/services/notification_permission.h"
#include "platform/services/recording_local_notifications.h"

namespace {

using game::NotifactionCenter;
using platform::DateTime;

class NotifactionCenterTest : public testing_support::DayFixture {
protected:
    NotifactionCenter* center = nullptr;
    platform::GameObject* panel = nullptr;
    platform::GameObject* display = nullptr;
    int paid = 0;

    void Build() {
        auto& w = *world;
        w.BeginBatch();
        panel = w.CreateGameObject("Congrats");
        panel->SetActive(false);
        center = w.CreateGameObject("Notifaction Center")->AddComponent<NotifactionCenter>();
        center->notifactionInterval = 3600;
        center->winAmount = 1000;
        center->congrassPannelGO = panel;
        // A balance display listening: the centre pays only then, and passes the new total.
        display = w.CreateGameObject("Display");
        NotifactionCenter::OnNotifactionTextUpdate.Add(display->AddComponent<platform::Component>(), [this](int32_t total) {
            ++paid;
            EXPECT_EQ(total, game::Game::noOfCoinsLeft);
        });
        w.EndBatch();
        Frames(1);
    }
    platform::RecordingLocalNotifications& Reminders() {
        return dynamic_cast<platform::RecordingLocalNotifications&>(world->services().Get<platform::LocalNotifications>());
    }
    std::vector<int64_t> PendingDelays() {
        std::vector<int64_t> out;
        for (const auto& p : Reminders().pending()) out.push_back(static_cast<int64_t>(p.due.SecondsSince(Now()) + 0.5));
        return out;
    }
    DateTime NextReward() {
        DateTime next;
        EXPECT_TRUE(world->clock().ParseBinaryText(prefs().GetString("Notifaction"), next));
        return next;
    }
};

TEST_F(NotifactionCenterTest, ARewardComesOncePerIntervalAndOkPaysItOnce) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    // The first launch pays nothing; it sets the reward one interval ahead, 10:00 plus 3600
    // seconds. The tolerance covers the frame that has already run.
    EXPECT_NEAR(NextReward().SecondsSince(DateTime(2026, 12, 24, 11, 0, 0)), 0, 0.1);
    EXPECT_FALSE(panel->activeSelf());
    SetClock(DateTime(2026, 12, 24, 11, 0, 1));
    Frames(3);
    EXPECT_TRUE(panel->activeSelf());
    ASSERT_EQ(Reminders().pending().size(), 1u);  // shown at once
    EXPECT_EQ(Reminders().pending()[0].notification.id, 2);
    EXPECT_EQ(PendingDelays(), std::vector<int64_t>{0});
    center->CongrassOkbutton();
    center->CongrassOkbutton();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51000);
    // The next interval counts from about the time of the claim, 11:00:01, and not from the time
    // the reward fell due, hence 12:00:01.
    EXPECT_NEAR(NextReward().SecondsSince(DateTime(2026, 12, 24, 12, 0, 1)), 0, 0.1);
    Run(60);
    EXPECT_FALSE(panel->activeSelf());
}

// The reward shows the frame its due second has fully passed: not a frame before.
TEST_F(NotifactionCenterTest, TheRewardStaysHiddenUntilItsDueSecond) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    SetClock(DateTime(2026, 12, 24, 10, 59, 58));
    DateTime shownAt;
    for (int i = 0; i < 5 * 60 && !panel->activeSelf(); ++i) {
        shownAt = Now();
        Frames(1);
    }
    ASSERT_TRUE(panel->activeSelf());
    const double late = shownAt.SecondsSince(DateTime(2026, 12, 24, 11, 0, 1));
    EXPECT_GE(late, 0) << "shown before its due second";
    EXPECT_LT(late, 2.0 / 60) << "shown later than the frame after it";
    EXPECT_EQ(paid, 0);
}

TEST_F(NotifactionCenterTest, ALongAbsenceOffersOneRewardAndAKillWithThePanelOpenOffersItAgain) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    Close();
    Launch(DateTime(2026, 12, 24, 13, 30, 0));  // three intervals later
    Build();
    Run(1);
    EXPECT_TRUE(panel->activeSelf());
    Kill();  // before OK: the reward was neither paid nor moved on
    // The saved time is still 11:00, because only OK moves it on, so the reward is due again at
    // this launch.
    Launch(DateTime(2026, 12, 24, 13, 31, 0));
    Build();
    Run(1);
    ASSERT_TRUE(panel->activeSelf());
    center->CongrassOkbutton();
    Kill();  // right after OK: the payment and the next reward time were saved together
    Launch(DateTime(2026, 12, 24, 13, 32, 0));
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51000);
    Build();
    Run(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(paid, 1);
}

TEST_F(NotifactionCenterTest, EachPauseReplacesTheRemindersWithThreeAtTheRewardTimeAndTwoIntervalsOn) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    SetClock(DateTime(2026, 12, 24, 10, 58, 20));  // 100 s before the reward
    world->Pause();
    // From 10:58:20 to 11:00:00 is 100 seconds; each further reminder adds one interval of 3600,
    // giving 3700 and 7300.
    EXPECT_EQ(PendingDelays(), (std::vector<int64_t>{100, 3700, 7300}));
    world->Resume();
    world->Pause();
    EXPECT_EQ(Reminders().pending().size(), 3u);  // the earlier three are gone
    EXPECT_EQ(Reminders().calls().back(), "start 3 remove-earlier");
    const auto& n = Reminders().pending()[0].notification;
    EXPECT_EQ(n.title, "You have got 1000 coins");
    EXPECT_EQ(n.text, "Come back!");
    EXPECT_EQ(n.ticker, "This is first Notification");
}

TEST_F(NotifactionCenterTest, WithTheRewardWaitingThePauseSchedulesFromTheRewardThatFollowsIt) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    SetClock(DateTime(2026, 12, 24, 11, 30, 0));  // due half an hour ago
    Frames(1);
    ASSERT_TRUE(panel->activeSelf());
    world->Pause();
    EXPECT_EQ(PendingDelays(), (std::vector<int64_t>{3600, 7200, 10800}));
    world->Resume();
    center->CongrassOkbutton();  // taken now: the next reward is the first reminder's
    EXPECT_NEAR(NextReward().SecondsSince(DateTime(2026, 12, 24, 12, 30, 0)), 0, 0.1);
}

TEST_F(NotifactionCenterTest, TheRewardTimeHoldsThroughDaylightSavingAClockSetBackAndAnUnreadableValue) {
    const platform::TimeZone eastern = EasternZone();
    Launch(DateTime(2026, 3, 8, 1, 30, 0), eastern);
    Build();
    // One real hour after 01:30 EST is 03:30 EDT.
    SetClock(DateTime(2026, 3, 8, 3, 29, 50));
    Frames(2);
    // The wall clock has moved on by almost two hours but only 59 minutes and 50 seconds have
    // passed, so arithmetic on local times would open the panel too early.
    EXPECT_FALSE(panel->activeSelf());
    SetClock(DateTime(2026, 3, 8, 3, 30, 2));
    Frames(2);
    EXPECT_TRUE(panel->activeSelf());
    center->CongrassOkbutton();

    SetClock(DateTime(2026, 3, 7, 3, 30, 2));  // a day back: nothing is due, no reminder in the past
    Frames(2);
    EXPECT_FALSE(panel->activeSelf());
    world->Pause();
    // The saved reward time did not move back with the clock, so even the first reminder lies more
    // than a day ahead.
    for (int64_t d : PendingDelays()) EXPECT_GT(d, 86400);
    world->Resume();

    // Text that cannot be read as a time must not count as a due reward; it is replaced by a time
    // one interval from now.
    prefs().SetString("Notifaction", "soon");
    Frames(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_NEAR(NextReward().SecondsSince(Now()), 3600, 1);
}

TEST_F(NotifactionCenterTest, RemindersAreHeldWithoutThePlayersPermission) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    world->Pause();
    // Without permission the reminder is still recorded, but marked as not permitted.
    EXPECT_FALSE(Reminders().pending()[0].permitted);
    world->Resume();
    world->services().Get<platform::NotificationPermission>().Reply(platform::NotificationPermission::Answer::Granted);
    world->Pause();
    EXPECT_TRUE(Reminders().pending()[0].permitted);
    // The third reminder falls three intervals after 10:00, at 1:00 PM. Finding the text at
    // position 0 checks only how the line begins, so whatever follows is left open.
    EXPECT_EQ(Reminders().Describe().back().find("reminder 3 at 12/24/2026 1:00:00 PM (waiting)"), 0u);
}

}  // namespace
