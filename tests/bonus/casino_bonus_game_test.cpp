// The Casino bonus wheel in its own scene: one spin, the stop by the pointer's
// trigger, the prize paid once, and the way back to the machine.
#include <gtest/gtest.h>

#include <cmath>

#include "bonus/casino_bonus_game.h"
#include "bonus/casino_wheel_prizes.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/box_collider.h"
#include "scenes/scene_harness.h"
#include "slots/rank.h"

namespace {

using game::CasinoBonusGame;
using testing_support::SceneHarness;

struct WheelRound {
    SceneHarness h;
    CasinoBonusGame* game = nullptr;

    explicit WheelRound(uint64_t seed = 1) : h(Options(seed)) {
        h.LoadScene("CasinoBonusGame");
        game = h.world.FindObjectOfType<CasinoBonusGame>();
    }
    static SceneHarness::Options Options(uint64_t seed) {
        SceneHarness::Options o;
        o.seed = seed;
        return o;
    }
    bool ContinuePressable() const {
        return h.world.Find("Continue Button")->GetComponent<platform::BoxCollider>()->enabled();
    }
    void UntilRewarded() {
        for (int i = 0; i < 60 * 30 && !game->rewarded; ++i) h.Frames(1);
        ASSERT_TRUE(game->rewarded);
    }
};

TEST(CasinoBonus, OneSpinStopsUnderThePointerAndPaysThatSegmentOnce) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        WheelRound round(seed);
        CasinoBonusGame& g = *round.game;
        auto* rank = round.h.world.FindObjectOfType<game::Rank>();
        const float points = rank->rankPoints;
        const int32_t before = game::Game::noOfCoinsLeft;
        EXPECT_TRUE(round.ContinuePressable());
        ASSERT_TRUE(round.h.Press("Spin Wheel Button"));
        round.h.Frames(10);
        ASSERT_TRUE(g.spinning);
        EXPECT_FLOAT_EQ(rank->rankPoints, points + 100);
        // Presses while it turns start nothing, and the prize cannot be left behind.
        EXPECT_TRUE(round.h.Press("Spin Wheel Button"));
        round.h.HoldKey(platform::KeyCode::Space, 1);
        EXPECT_FALSE(round.ContinuePressable());
        round.UntilRewarded();
        EXPECT_FLOAT_EQ(rank->rankPoints, points + 100);
        // The segment named is one the pointer's trigger lies on.
        auto* pointer = g.GetComponent<platform::BoxCollider>();
        platform::GameObject* segment = round.h.world.Find(g.winnings);
        ASSERT_NE(segment, nullptr) << "'" << g.winnings << "'";
        EXPECT_TRUE(segment->GetComponent<platform::BoxCollider>()->Overlaps(*pointer));
        const auto coins = game::CasinoWheelPrizeOf(g.winnings);
        ASSERT_TRUE(coins);
        EXPECT_EQ(game::Game::noOfCoinsLeft, before + *coins);
        EXPECT_EQ(round.h.world.prefs().GetInt("Coins Left", 0), before + *coins);
        EXPECT_TRUE(round.h.Active("Bonus Winnings Panel"));
        EXPECT_EQ(round.h.Text("Winnings Text"), g.winnings);
        // Nothing more is paid while the player looks at the prize.
        round.h.Run(3);
        EXPECT_EQ(game::Game::noOfCoinsLeft, before + *coins);
        EXPECT_TRUE(round.ContinuePressable());
        ASSERT_TRUE(round.h.Press("Continue Button"));
        round.h.Frames(8);
        EXPECT_EQ(round.h.world.scenes().GetActiveScene().name, "Game Play");
        EXPECT_EQ(game::Game::currentTheme, game::Themes::Casino);
    }
}

TEST(CasinoBonus, TurnsAtFullSpeedForSevenSecondsThenSlowsToAStop) {
    WheelRound round;
    CasinoBonusGame& g = *round.game;
    g.spinRate = 150;
    g.randomVal = 100;
    g.SpinTheWheel();
    // 150 degrees a second for 7 s: 1,050 degrees, 330 past three turns.
    round.h.Run(7.0);
    EXPECT_NEAR(g.wheel->localEulerAngles().z, 330, 3);
    EXPECT_TRUE(g.spinning);
    // 150 / 100 = 1.5 s to stop.
    round.h.Run(1.45);
    EXPECT_TRUE(g.spinning);
    round.h.Run(0.1);
    EXPECT_FALSE(g.spinning);
    EXPECT_TRUE(g.spun);
}

struct PrizeCase {
    const char* segment;
    int32_t coins;
};

class CasinoPrizeTest : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(CasinoPrizeTest, TheNamedSegmentIsShownAndPaysItsPrizeOrNothing) {
    const PrizeCase& c = GetParam();
    WheelRound round;
    CasinoBonusGame& g = *round.game;
    g.winnings = c.segment;
    const int32_t before = game::Game::noOfCoinsLeft;
    g.StartCoroutine(g.EndBonusGame());
    round.h.Run(0.9);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before);
    round.h.Run(0.2);
    EXPECT_EQ(round.h.Text("Winnings Text"), c.segment);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + c.coins);
}

INSTANTIATE_TEST_SUITE_P(Segments, CasinoPrizeTest,
                         ::testing::Values(PrizeCase{"Jackpot", 50000}, PrizeCase{"100", 100}, PrizeCase{"5000", 5000},
                                           PrizeCase{"Lucky", 0}, PrizeCase{"", 0}));

TEST(CasinoBonus, ContinueBeforeTheSpinReturnsWithoutAPrize) {
    WheelRound round;
    const int32_t before = game::Game::noOfCoinsLeft;
    ASSERT_TRUE(round.h.Press("Continue Button"));
    round.h.Frames(8);
    EXPECT_EQ(round.h.world.scenes().GetActiveScene().name, "Game Play");
    EXPECT_EQ(game::Game::currentTheme, game::Themes::Casino);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before);
}

}  // namespace
