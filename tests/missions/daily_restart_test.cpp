// The daily claims of the lobby across restarts, as a player meets them: each
// one (spins, videos, level-up, share, challenge) opens again at the first
// start of a new local day, however the last day ended, and a day moved
// forward and back (a time zone, or the clock by hand) never pays a claim
// twice on one day.
#include <gtest/gtest.h>

#include "missions/day_fixture.h"
#include "missions/watch_ads_mission.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/scene_registry.h"

namespace {

using platform::DateTime;
using platform::TimeZone;

/// What every claim of one day pays (data/missions.json): spins 25, videos 5,
/// level-up, share and the daily challenge.
constexpr int kAllClaims = 500 + 1000 + 2500 + 1500 + 2000;

class DailyRestartTest : public testing_support::DayFixture {
protected:
    void OpenLobby(DateTime at, TimeZone zone = TimeZone::Fixed(0)) {
        Launch(at, zone);
        platform::Log::SetEcho(false);
        scenes::RegisterAllScenes(*world);
        world->scenes().LoadScene("Main Menu");
        Frames(3);
    }
    platform::GameObject* Object(const std::string& name) { return world->FindIncludingInactive(name); }
    platform::Button* ButtonNamed(const std::string& name) { return Object(name)->GetComponent<platform::Button>(); }
    void Press(const std::string& name) { ButtonNamed(name)->Press(); }

    /// Plays the day's part of every claim (30 spins, 5 videos, a level
    /// higher, a share, five minutes in the lobby), presses every claim, and
    /// returns what they paid.
    int PlayAndClaimEverything() {
        const int before = game::Game::noOfCoinsLeft;
        prefs().SetInt("SpinCount", prefs().GetInt("SpinCount", 0) + 30);
        for (int i = 0; i < 5; ++i) game::WatchAdsMission::Instance->OnAdWatched();
        auto* rank = Object("Rank Text")->GetComponent<platform::Text>();
        rank->text = std::to_string(std::stoi(rank->text) + 1);
        Run(301);
        Press("Missions Button");
        Press("Share Button");
        for (const char* claim : {"Mission 0 Claim", "Mission 5 Claim", "Mission 8 Claim", "Mission 9 Claim", "Challenge Button"})
            Press(claim);
        return game::Game::noOfCoinsLeft - before;
    }
};

TEST_F(DailyRestartTest, EveryClaimOpensAgainAtTheFirstStartOfANewDayHoweverTheLastDayEnded) {
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed after the claims" : "closed after the claims");
        for (int day = 24; day <= 26; ++day) {
            SCOPED_TRACE(day);
            OpenLobby(DateTime(2026, 12, day, 10, 0, 0));
            EXPECT_EQ(PlayAndClaimEverything(), kAllClaims);
            if (killed)
                Kill();
            else
                Close();
        }
        std::filesystem::remove(prefsPath);
    }
}

TEST_F(DailyRestartTest, ADayMovedForwardAndBackNeverPaysAClaimTwiceOnOneDay) {
    // Claimed at noon UTC on the 24th; a start in UTC+14 is the 25th there.
    struct Case {
        bool claimAhead;
        int paidAhead, paidBack, paidNextDay;
    };
    const Case cases[] = {{false, 0, 0, kAllClaims}, {true, kAllClaims, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimAhead ? "claimed in UTC+14 too" : "only looked in UTC+14");
        OpenLobby(DateTime(2026, 12, 24, 12, 0, 0));
        ASSERT_EQ(PlayAndClaimEverything(), kAllClaims);
        Close();
        OpenLobby(DateTime(2026, 12, 25, 2, 10, 0), TimeZone::Fixed(14 * 60));
        EXPECT_EQ(c.claimAhead ? PlayAndClaimEverything() : 0, c.paidAhead);
        Close();
        OpenLobby(DateTime(2026, 12, 24, 12, 20, 0));
        EXPECT_EQ(PlayAndClaimEverything(), c.paidBack);
        EXPECT_EQ(Object("Mission 0 Progress")->GetComponent<platform::Text>()->text, "Completed");
        EXPECT_FALSE(ButtonNamed("Mission 5 Claim")->interactable);
        Close();
        OpenLobby(DateTime(2026, 12, 25, 12, 0, 0));  // the next day in UTC
        EXPECT_EQ(PlayAndClaimEverything(), c.paidNextDay);
        Kill();
        std::filesystem::remove(prefsPath);
    }
}

}  // namespace
