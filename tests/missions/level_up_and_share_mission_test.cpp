// The level-up mission (a rise of the shown level in a day) and the share
// mission (a share of the store link), each claimed once a day.
#include "missions/day_fixture.h"
#include "missions/level_up_mission.h"
#include "missions/mission_reward.h"
#include "missions/share_mission.h"
#include "platform/services/recording_clipboard.h"
#include "platform/services/recording_url_opener.h"

namespace {

using platform::DateTime;

// Feeds the mission through the rank text alone: a test writes a level there, runs a frame and
// reads the result from the button, the caption and the coins.
class LevelUpMissionTest : public testing_support::DayFixture {
protected:
    // These point at objects of the current world, so they are stale after Close, Kill or a new
    // Launch until Build runs again.
    game::LevelUpMission* mission = nullptr;
    platform::Button* button = nullptr;
    platform::Text* caption = nullptr;
    platform::Text* rank = nullptr;

    // Needs a launched world. The rank text is filled before the mission's first frame, because
    // the level seen then becomes the baseline when the store holds none.
    void Build(const std::string& shownLevel) {
        auto& w = *world;
        w.BeginBatch();
        platform::GameObject* b = w.CreateGameObject("Level Up Button");
        button = b->AddComponent<platform::Button>();
        b->AddComponent<game::MissionReward>()->rewardedAmount = 3000;
        caption = w.CreateGameObject("Level Up Text")->AddComponent<platform::Text>();
        rank = w.CreateGameObject("Rank Text")->AddComponent<platform::Text>();
        rank->text = shownLevel;
        mission = w.CreateGameObject("Level Up")->AddComponent<game::LevelUpMission>();
        mission->levelUpMissionButton = button;
        mission->levelUpMissionText = caption;
        mission->rankText = rank;
        w.EndBatch();
        Frames(1);
    }
    /// The shown level rises to `level`; then the claim is pressed.
    void RiseAndClaim(const std::string& level) {
        // The frame between the new text and the press lets the mission notice the rise; without
        // it the button would still be locked. When the day is already claimed the press pays
        // nothing, so the helper also serves to check a refusal.
        rank->text = level;
        Frames(1);
        button->Press();
    }
};

TEST_F(LevelUpMissionTest, ARiseOfTheLevelActivatesItOnceAndTheClaimPaysOnce) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build("4");  // the first level seen is the baseline
    EXPECT_EQ(caption->text, "Level up to claim!");
    EXPECT_FALSE(button->interactable);
    // Text that is no number neither counts as a rise nor disturbs the baseline of 4, so the 5
    // that follows still unlocks the claim.
    rank->text = "not a number";
    Frames(1);
    EXPECT_FALSE(button->interactable);
    rank->text = "5";
    Frames(1);
    EXPECT_EQ(caption->text, "Claim your reward!");
    EXPECT_TRUE(button->interactable);
    button->Press();
    // The second press must add nothing: 50000 + 3000 = 53000.
    button->Press();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 53000);
    EXPECT_EQ(caption->text, "Level Up Mission Completed");
    rank->text = "6";  // a second rise the same day changes nothing
    Frames(1);
    EXPECT_FALSE(button->interactable);
    Kill();
    Launch(DateTime(2026, 12, 23, 10, 0, 0));  // and the clock set back a day
    Build("6");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 53000);
    // The caption of a claim found at launch differs in its capitals from the one set at the
    // moment of claiming, so the two expected strings are not interchangeable.
    EXPECT_EQ(caption->text, "Level UP mission Completed");
    // Calling the handler directly goes around the locked button, so the mission itself has to
    // refuse a day that is already claimed.
    mission->OnMissionCollected();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 53000);
}

TEST_F(LevelUpMissionTest, TheFirstFrameOfANewDayResetsWithTheShownLevelAsTheBaseline) {
    Launch(DateTime(2026, 12, 24, 23, 59, 59));
    Build("4");
    RiseAndClaim("5");
    ASSERT_EQ(game::Game::noOfCoinsLeft, 53000);
    // No frame runs between this change and Run, so the mission first meets the 7 just before
    // midnight, with the 24th already claimed.
    rank->text = "7";
    Run(2);  // past midnight: the rise to 7 before the reset is not today's
    EXPECT_EQ(caption->text, "Level up to claim!");
    EXPECT_EQ(prefs().GetString("LastResetTime"), "2026-12-25");
    // With 7 as the new baseline only the 8 below is a rise, and it pays 53000 + 3000 = 56000. Had
    // the baseline stayed at an older level, the 7 alone would have unlocked the new day's claim.
    EXPECT_EQ(prefs().GetInt("LastLevel"), 7);
    RiseAndClaim("8");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 56000);
}

// Visits the 24th, the 25th and the 24th again on one store. Opening the 25th starts a new day but
// must not erase the fact that the 24th was paid, and that old claim must not block the 25th when
// it comes round again.
TEST_F(LevelUpMissionTest, AClaimFoundOnAClockMovedBackStopsCountingAtItsMidnight) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build("4");
    RiseAndClaim("5");
    ASSERT_EQ(game::Game::noOfCoinsLeft, 53000);
    Close();
    Launch(DateTime(2026, 12, 25, 10, 0, 0));  // the next day starts over
    Build("5");
    Close();
    Launch(DateTime(2026, 12, 24, 23, 59, 59));  // and the clock goes back to the day of the claim
    Build("5");
    EXPECT_EQ(caption->text, "Level UP mission Completed");
    RiseAndClaim("6");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 53000);
    // The completed state has to end while the game runs, without a restart. The 6 was shown
    // before midnight and earns nothing; the rise to 7 pays the 25th's only claim.
    Run(2);  // its midnight: the 25th, not claimed yet
    EXPECT_EQ(caption->text, "Level up to claim!");
    RiseAndClaim("7");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 56000);
}

// Covers the share mission with two buttons: sharing unlocks the claim, and the claim pays. The
// notice starts hidden, as its appearance is part of what a share does.
class ShareMissionTest : public testing_support::DayFixture {
protected:
    game::ShareMission* mission = nullptr;
    platform::Button* share = nullptr;
    platform::Button* claim = nullptr;
    platform::Text* caption = nullptr;
    platform::GameObject* notice = nullptr;

    void Build() {
        auto& w = *world;
        w.BeginBatch();
        share = w.CreateGameObject("Share Button")->AddComponent<platform::Button>();
        platform::GameObject* c = w.CreateGameObject("Claim Button");
        claim = c->AddComponent<platform::Button>();
        c->AddComponent<game::MissionReward>()->rewardedAmount = 1500;
        caption = w.CreateGameObject("Claim Caption")->AddComponent<platform::Text>();
        notice = w.CreateGameObject("Link Copied");
        notice->SetActive(false);
        mission = w.CreateGameObject("Share")->AddComponent<game::ShareMission>();
        mission->shareButton = share;
        mission->claimButton = claim;
        mission->claimButtonText = caption;
        mission->linkCopiedNotice = notice;
        // The link carries '?', '=' and '&' of its own, so a draft that failed to encode them
        // would differ from the expected address.
        mission->gameLink = "https://example.org/slots?from=share&x=1";
        w.EndBatch();
        Frames(1);
    }
};

TEST_F(ShareMissionTest, SharingCopiesTheLinkOpensAnEncodedDraftAndUnlocksOneClaimADay) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    EXPECT_EQ(caption->text, "Claim Share Reward");
    claim->Press();  // locked before sharing
    // The handler is called directly as well, since a locked button alone would not show that the
    // mission refuses a claim without a share.
    mission->OnRewardCollected();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);

    share->Press();
    // The cast to a reference throws std::bad_cast if the world's clipboard is not the recording
    // one, which ends the test with a failure.
    auto& clipboard = dynamic_cast<platform::RecordingClipboard&>(world->services().Get<platform::Clipboard>());
    EXPECT_EQ(clipboard.GetText(), "https://example.org/slots?from=share&x=1");
    auto& opener = dynamic_cast<platform::RecordingUrlOpener&>(world->services().Get<platform::UrlOpener>());
    // Asserted rather than expected, because the next check reads the first element.
    ASSERT_EQ(opener.opened().size(), 1u);
    // The message and the link are data in the draft: no '&' or '?' of theirs reaches the address.
    EXPECT_EQ(opener.opened()[0],
              "mailto:?subject=A%20free%20slots%20game&body=Look%20at%20this%20great%20game%20I%20found%2C%20download%20it%20"
              "for%20free%21%20https%3A%2F%2Fexample.org%2Fslots%3Ffrom%3Dshare%26x%3D1");
    EXPECT_TRUE(notice->activeSelf());
    // The notice hides itself; 2.1 seconds is enough for it to be gone.
    Run(2.1);
    EXPECT_FALSE(notice->activeSelf());

    EXPECT_TRUE(claim->interactable);
    claim->Press();
    claim->Press();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51500);
    EXPECT_EQ(caption->text, "Share Reward Claimed");
    // Killing skips the save made on quitting, so the claim and its coins survive only if the
    // claim itself saved them.
    Kill();
    Launch(DateTime(2026, 12, 24, 18, 0, 0));
    Build();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51500);
    EXPECT_EQ(caption->text, "Share Reward Claimed");
    // Another share on a claimed day must not unlock the claim again.
    share->Press();
    EXPECT_FALSE(claim->interactable);
    SetClock(DateTime(2026, 12, 24, 23, 59, 59));
    Run(2);  // past midnight while running: claimable again after a share
    EXPECT_EQ(caption->text, "Claim Share Reward");
    // The new day needs its own share before the claim pays: 51500 + 1500 = 53000.
    share->Press();
    claim->Press();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 53000);
}

// The clock can pass the year 9999, but the stored day stops at 9999-12-31. Later days therefore
// all compare as that same day, and a claim made on one of them holds for the rest: the launch two
// months later still finds it claimed.
TEST_F(ShareMissionTest, PastTheYear9999TheLastDayStaysClaimed) {
    Launch(DateTime(10000, 1, 1, 10, 0, 0));
    Build();
    share->Press();
    claim->Press();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51500);
    EXPECT_EQ(prefs().GetString("ShareRewardClaimed_"), "9999-12-31");
    Close();
    Launch(DateTime(10000, 3, 1, 10, 0, 0));
    Build();
    EXPECT_EQ(caption->text, "Share Reward Claimed");
    share->Press();
    claim->Press();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 51500);
}

}  // namespace
