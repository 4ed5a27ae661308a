// The player rank: first launch, thresholds, one rank-up per grant, the end of
// the table and the unlock pairs.
#include "slots/rank.h"

#include "platform/prefs/prefs_store.h"
#include "support/game_world_test.h"

namespace {

using game::Rank;
using platform::GameObject;

class RankTest : public testing_support::GameWorldTest {
protected:
    /// A rank component with a table of `thresholds` (entry k: rank number k, "Rank k").
    Rank* MakeRank(const std::vector<float>& thresholds) {
        world.BeginBatch();
        GameObject* go = world.CreateGameObject("Rank");
        Rank* rank = go->AddComponent<Rank>();
        rank->rankText = Child(go, "Rank Number")->AddComponent<platform::Text>();
        rank->rankName = Child(go, "Rank Name")->AddComponent<platform::Text>();
        rank->rankBar = Child(go, "Rank Bar")->AddComponent<platform::Image>();
        for (auto* pair : {&rank->UnlockLevel3, &rank->HideLevel3, &rank->UnlockLevel4, &rank->HideLevel4,
                           &rank->UnlockLevel5, &rank->HideLevel5})
            *pair = Child(go, "Look");
        for (size_t k = 0; k < thresholds.size(); ++k)
            rank->userRanks.push_back({"Rank " + std::to_string(k), static_cast<int32_t>(k), thresholds[k],
                                       static_cast<int32_t>(100 * (k + 1))});
        world.EndBatch();
        Frames(1);
        return rank;
    }
    GameObject* Child(GameObject* parent, const std::string& name) {
        return world.CreateGameObject(name, parent->transform());
    }
    void Store(int rank, float points) {
        world.prefs().SetInt("UserRank", rank);
        world.prefs().SetFloat("RankPoints", points);
    }
};

TEST_F(RankTest, FirstLaunchStartsWithFiftyPointsAtRankOne) {
    Rank* rank = MakeRank({1000, 2000, 3000});
    EXPECT_EQ(world.prefs().GetFloat("RankPoints"), 50);
    EXPECT_EQ(rank->rankPoints, 50);
    EXPECT_EQ(rank->rankText->text, "1");
    EXPECT_EQ(rank->rankName->text, "Rank 0");
    EXPECT_EQ(rank->nextRankPoints, 1000);
    EXPECT_FLOAT_EQ(rank->rankBar->fillAmount, 0.05f);
}

TEST_F(RankTest, ReachingTheThresholdRanksUpOnceAndDropsTheSurplus) {
    Store(0, 900);
    Rank* rank = MakeRank({1000, 2000, 3000});
    rank->AddRankPoints(300);
    EXPECT_EQ(rank->userRank, 1);
    EXPECT_EQ(rank->rankPoints, 0);
    EXPECT_EQ(world.prefs().GetInt("UserRank"), 1);
    EXPECT_EQ(world.prefs().GetFloat("RankPoints"), 0);
    EXPECT_EQ(rank->nextRankPoints, 2000);
    EXPECT_EQ(rank->rankText->text, "2");
    EXPECT_EQ(rank->rankName->text, "Rank 1");
    EXPECT_EQ(rank->bonusCoinReward, 200);

    // The next entry into the machine turns the stored 0 into 50.
    platform::Destroy(rank->gameObject());
    Frames(1);
    Rank* again = MakeRank({1000, 2000, 3000});
    EXPECT_EQ(again->rankPoints, 50);
    EXPECT_EQ(again->userRank, 1);
}

TEST_F(RankTest, GrantOfZeroAtTheThresholdStillRanksUp) {
    Store(0, 1000);
    Rank* rank = MakeRank({1000, 2000, 3000});
    rank->AddRankPoints(0);
    EXPECT_EQ(rank->userRank, 1);
}

TEST_F(RankTest, PastTheLastEntryTheLastFoundThresholdStays) {
    // Entries 0..2: rank 2 still matches entry 1 (1 <= 2 <= 2); rank 3 matches nothing.
    Store(2, 1999);
    Rank* rank = MakeRank({1000, 2000, 3000});
    EXPECT_EQ(rank->nextRankPoints, 2000);
    EXPECT_EQ(rank->rankName->text, "Rank 1");
    rank->AddRankPoints(1);
    EXPECT_EQ(rank->userRank, 3);
    EXPECT_EQ(rank->nextRankPoints, 2000);
    EXPECT_EQ(rank->rankName->text, "Rank 1");
    EXPECT_EQ(rank->bonusCoinReward, 200);
    // The shown number is part of the lookup: it stays at the last matched rank.
    EXPECT_EQ(rank->rankText->text, "3");
    rank->AddRankPoints(2000);
    EXPECT_EQ(rank->userRank, 4);
    EXPECT_EQ(world.prefs().GetInt("UserRank"), 4);
    EXPECT_EQ(rank->rankText->text, "3");
}

TEST_F(RankTest, PastTheLastEntryTheMachineEnteredAgainShowsWhatTheSessionShowed) {
    // Stored ranks 3 and 60 lie past a table of three entries (0..2): entering
    // the machine shows the table's last rank, as the session did when it went past.
    for (int stored : {3, 60}) {
        SCOPED_TRACE(stored);
        Store(stored, 10);
        Rank* rank = MakeRank({1000, 2000, 3000});
        EXPECT_EQ(rank->rankText->text, "3");
        EXPECT_EQ(rank->rankName->text, "Rank 1");
        EXPECT_EQ(rank->nextRankPoints, 2000);
        EXPECT_EQ(rank->bonusCoinReward, 200);
        // A spin's points rank nothing up.
        rank->AddRankPoints(300);
        EXPECT_EQ(rank->userRank, stored);
        EXPECT_EQ(world.prefs().GetInt("UserRank"), stored);
        platform::Destroy(rank->gameObject());
        Frames(1);
    }
}

TEST_F(RankTest, UnlockPairsFollowTheShownRank) {
    struct Case {
        int userRank;
        bool first, second;
    };
    for (const Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, true}, Case{3, false, true},
                         Case{4, true, true}, Case{9, true, true}}) {
        Store(c.userRank, 10);
        Rank* rank = MakeRank(std::vector<float>(12, 1000));
        Frames(1);
        SCOPED_TRACE("shown rank " + rank->rankText->text);
        EXPECT_EQ(rank->UnlockLevel3->activeSelf(), c.first);
        EXPECT_EQ(rank->HideLevel3->activeSelf(), !c.first);
        EXPECT_EQ(rank->UnlockLevel4->activeSelf(), c.second);
        EXPECT_EQ(rank->HideLevel4->activeSelf(), !c.second);
        EXPECT_TRUE(rank->UnlockLevel5->activeSelf());
        EXPECT_FALSE(rank->HideLevel5->activeSelf());
        platform::Destroy(rank->gameObject());
        Frames(1);
    }
}

}  // namespace

TEST_F(RankTest, BarAndPairsFollowPointsAndRankUpsAfterQuietFrames) {
    // Rank 2 shown with 1000 a rank: the second pair opens at the next rank-up.
    Store(1, 100);
    Rank* rank = MakeRank(std::vector<float>(12, 1000));
    Frames(30);
    EXPECT_FLOAT_EQ(rank->rankBar->fillAmount, 0.1f);
    EXPECT_FALSE(rank->UnlockLevel4->activeSelf());
    rank->AddRankPoints(400);
    Frames(1);
    EXPECT_FLOAT_EQ(rank->rankBar->fillAmount, 0.5f);
    Frames(30);
    rank->AddRankPoints(500);
    Frames(1);
    EXPECT_EQ(rank->rankText->text, "3");
    EXPECT_FLOAT_EQ(rank->rankBar->fillAmount, 0);
    EXPECT_TRUE(rank->UnlockLevel4->activeSelf());
    EXPECT_FALSE(rank->HideLevel4->activeSelf());
}
