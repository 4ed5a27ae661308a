// The 30-minute gift: the wait runs on while the game is closed, survives a
// clock set back or a daylight-saving change, and each gift pays once.
#include "missions/daily_gift_timer.h"

#include "missions/day_fixture.h"
#include "missions/mission_reward.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace {

using game::DailyGiftTimer;
using platform::DateTime;

class DailyGiftTimerTest : public testing_support::DayFixture {
protected:
    DailyGiftTimer* timer = nullptr;
    platform::GameObject* gift = nullptr;
    platform::GameObject* themes = nullptr;
    platform::Text* text = nullptr;

    /// Builds the gift as the lobby does and runs its first frame.
    void Build() {
        auto& w = *world;
        w.BeginBatch();
        gift = w.CreateGameObject("GiftObject");
        auto* reward = gift->AddComponent<game::MissionReward>();
        reward->rewardedAmount = 500;
        text = w.CreateGameObject("TimerText")->AddComponent<platform::Text>();
        themes = w.CreateGameObject("Themes");
        timer = w.CreateGameObject("Gift Timer")->AddComponent<DailyGiftTimer>();
        timer->ThemesPanel = themes;
        w.EndBatch();
        Frames(1);
    }
    /// Launches with the gift saved at `left` seconds at `savedAt`, reopened at `reopen`.
    void Reopen(float left, DateTime savedAt, DateTime reopen, platform::TimeZone zone = platform::TimeZone::Fixed(0)) {
        Launch(savedAt, zone);
        prefs().SetFloat("CountdownTime", left);
        prefs().SetString("LastExitTime", platform::Clock::ToCultureText(savedAt));
        prefs().Save();
        Kill();
        Launch(reopen, zone);
        Build();
    }
};

TEST_F(DailyGiftTimerTest, FirstStartCountsDownThirtyMinutesWithTheGiftHidden) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    EXPECT_FALSE(gift->activeSelf());
    Run(60);
    EXPECT_EQ(text->text, "29:00");
    timer->OnGiftClicked();  // nothing to take yet
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
}

TEST_F(DailyGiftTimerTest, TimeAwayCountsInRealSecondsAndNeverBackwards) {
    const platform::TimeZone eastern = EasternZone();
    struct Case {
        const char* what;
        float left;
        DateTime savedAt, reopen;
        platform::TimeZone zone;
        bool available;
        std::string shown;  // on the first frame
    };
    const platform::TimeZone utc = platform::TimeZone::Fixed(0);
    const Case cases[] = {
        {"closed 25 of the 10 minutes left", 600, DateTime(2026, 12, 24, 10, 0, 0), DateTime(2026, 12, 24, 10, 25, 0), utc, true, "00:00"},
        {"closed 4 of the 10 minutes left", 600, DateTime(2026, 12, 24, 10, 0, 0), DateTime(2026, 12, 24, 10, 4, 0), utc, false, "06:00"},
        {"clock moved back a day", 600, DateTime(2026, 12, 24, 10, 0, 0), DateTime(2026, 12, 23, 10, 0, 0), utc, false, "10:00"},
        {"a saved wait longer than 30 minutes", 90000, DateTime(2026, 12, 24, 10, 0, 0), DateTime(2026, 12, 24, 10, 0, 0), utc, false, "30:00"},
        // 01:50 EST to 03:10 EDT is 20 real minutes, not 80.
        {"clocks put forward", 1800, DateTime(2026, 3, 8, 1, 50, 0), DateTime(2026, 3, 8, 3, 10, 0), eastern, false, "10:00"},
        // 01:50 EDT, then 20 minutes later 01:10 EST: read as earlier, it counts as nothing (never as negative).
        {"clocks put back", 1800, DateTime(2026, 11, 1, 1, 50, 0), DateTime(2026, 11, 1, 1, 10, 0), eastern, false, "30:00"},
        {"gift available when saved", 0, DateTime(2026, 12, 24, 10, 0, 0), DateTime(2026, 12, 23, 9, 0, 0), utc, true, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen(c.left, c.savedAt, c.reopen, c.zone);
        EXPECT_EQ(timer->isGiftAvailable, c.available);
        EXPECT_EQ(gift->activeSelf(), c.available);
        EXPECT_EQ(text->text, c.shown);
        Kill();
        std::filesystem::remove(prefsPath);
    }
}

TEST_F(DailyGiftTimerTest, UnreadableSavedValuesResetSensibly) {
    struct Case {
        const char* what;
        void (*spoil)(platform::PrefsStore&);
        std::string shown;
    };
    const Case cases[] = {
        // The countdown stands where it was saved; no time counts as passed.
        {"exit time not a date", [](platform::PrefsStore& p) { p.SetString("LastExitTime", "yesterday-ish"); }, "10:00"},
        {"exit time stored as a number", [](platform::PrefsStore& p) { p.SetInt("LastExitTime", 5); }, "10:00"},
        // A countdown that cannot be read starts a full wait.
        {"countdown not a number", [](platform::PrefsStore& p) { p.SetString("CountdownTime", "abc"); }, "30:00"},
        {"countdown NaN", [](platform::PrefsStore& p) { p.SetFloat("CountdownTime", NAN); }, "30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch(DateTime(2026, 12, 24, 10, 0, 0));
        prefs().SetFloat("CountdownTime", 600);
        prefs().SetString("LastExitTime", platform::Clock::ToCultureText(Now()));
        c.spoil(prefs());
        prefs().Save();
        Kill();
        Launch(DateTime(2026, 12, 24, 10, 5, 0));
        Build();
        EXPECT_EQ(text->text, c.shown);
        EXPECT_FALSE(gift->activeSelf());
        Kill();
        std::filesystem::remove(prefsPath);
    }
}

TEST_F(DailyGiftTimerTest, TakingTheGiftPaysOnceHidesTheThemesAndSavesTheNewWaitAtOnce) {
    Reopen(0, DateTime(2026, 12, 24, 10, 0, 0), DateTime(2026, 12, 24, 10, 0, 0));
    ASSERT_TRUE(timer->isGiftAvailable);
    timer->OnGiftClicked();
    timer->OnGiftClicked();  // a second press in the same frame
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
    EXPECT_FALSE(themes->activeSelf());
    EXPECT_FALSE(gift->activeSelf());
    EXPECT_EQ(text->text, "30:00");
    Kill();  // killed right after the press: the gift and the new wait were saved together
    Launch(DateTime(2026, 12, 24, 10, 0, 30));
    Build();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
    EXPECT_FALSE(timer->isGiftAvailable);
    EXPECT_EQ(text->text, "29:30");
}

TEST_F(DailyGiftTimerTest, ASecondTimerRemovesItselfAndTheFirstKeepsCounting) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    DailyGiftTimer* first = timer;
    world->CreateGameObject("Second Timer")->AddComponent<DailyGiftTimer>();
    Run(1);
    EXPECT_EQ(DailyGiftTimer::instance.get(), first);
    EXPECT_EQ(world->FindObjectsOfType<DailyGiftTimer>().size(), 1u);
    EXPECT_EQ(text->text, "29:59");
}

}  // namespace
