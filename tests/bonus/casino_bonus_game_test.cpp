// The Casino bonus wheel in its own scene: one spin, the stop by the pointer's
// trigger, the prize paid once, and the way back to the machine.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "bonus/casino_bonus_game.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/box_collider.h"
#include "scenes/game_data.h"
#include "slots/rank.h"
#include "support/scene_harness.h"

namespace {

using game::CasinoBonusGame;
using testing_support::SceneHarness;

// Plays the Casino bonus scene under the test harness and checks the coins paid against the
// segment the wheel really stopped on. A round loads the scene with a fixed seed, starts the spin
// by button or by a direct call, and steps frames while the game passes from spinning to spun to
// rewarded. The expected prize comes from two helpers that do not read the game's own winnings:
// one finds the segment from the geometry, the other looks up its coins. The balance is static, so
// the tests read it before the spin and check the change.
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
        // Gives up after 1,800 frames, 30 seconds at 60 frames a second, so a wheel that never
        // pays fails the test instead of hanging it.
        for (int i = 0; i < 60 * 30 && !game->rewarded; ++i) h.Frames(1);
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(game->rewarded);
    }
};

// The prize of each segment name of data/bonus.json.
int32_t PinnedPrize(const std::string& segment) {
    // Written out here and not read from the game data, so that a changed prize in the data makes
    // the tests fail.
    static const std::map<std::string, int32_t> prizes{{"100", 100},   {"250", 250},   {"300", 300},   {"500", 500},
                                                       {"670", 670},   {"750", 750},   {"900", 900},   {"1000", 1000},
                                                       {"1200", 1200}, {"1700", 1700}, {"5000", 5000}, {"Jackpot", 50000}};
    const auto it = prizes.find(segment);
    // An unknown name, the empty one included, gives -1, which no real prize can equal.
    return it == prizes.end() ? -1 : it->second;
}

// The segment whose span holds the pointer's tip, from where the tip lies on
// the turned wheel: each segment object is turned to its middle and spans the
// degrees the data gives it.
std::string SegmentUnderTheTip(const SceneHarness& h) {
    platform::Transform* wheel = h.Object("Wheel").transform();
    const platform::Vector3 pointer = h.Object("Wheel Pointer").transform()->position();
    // Takes the point 2.6 units above the wheel's centre at the pointer's x, and converts it to
    // the wheel's own space, which undoes the wheel's turn.
    const platform::Vector3 tip = wheel->InverseTransformPoint({pointer.x, wheel->position().y + 2.6f, wheel->position().z});
    // The angle is 0 at the top and grows counter-clockwise, as a z rotation does: a local tip of
    // (0, 2.6) gives 0 degrees, (-2.6, 0) gives 90.
    const double tipAngle = std::atan2(-tip.x, tip.y) * 180 / 3.141592653589793;
    for (const auto& segment : scenes::GameData::Default()->casinoWheel) {
        const double mid = h.Object(segment.name).transform()->localEulerAngles().z;
        // Folds the difference into -180 to 180 so that spans crossing the zero angle work: a tip
        // at -8 and a middle at 350 differ by 2 degrees, not by -358.
        const double off = std::remainder(tipAngle - mid, 360.0);
        // The comparison is strict, so a tip exactly on a border matches neither neighbour.
        if (std::fabs(off) < segment.degrees / 2) return segment.name;
    }
    return "";
}

TEST(CasinoBonus, OneSpinPaysTheSegmentUnderThePointersTipOnce) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        WheelRound round(seed);
        CasinoBonusGame& g = *round.game;
        auto* rank = round.h.world.FindObjectOfType<game::Rank>();
        // Read before the press, because starting a spin grants 100 rank points.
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
        const std::string segment = SegmentUnderTheTip(round.h);
        EXPECT_EQ(g.winnings, segment);
        // Stops here on -1, which would otherwise be added to the expected balance below.
        ASSERT_GT(PinnedPrize(segment), 0) << "'" << segment << "'";
        EXPECT_EQ(game::Game::noOfCoinsLeft, before + PinnedPrize(segment));
        EXPECT_EQ(round.h.world.prefs().GetInt("Coins Left", 0), before + PinnedPrize(segment));
        EXPECT_TRUE(round.h.Active("Bonus Winnings Panel"));
        EXPECT_EQ(round.h.Text("Winnings Text"), segment);
        // Spin pressed or Space after the stop starts nothing, and nothing more is paid.
        const float stopped = g.wheel->localEulerAngles().z;
        // The sound count shows a restarted spin even if the wheel were to end at the same angle.
        const int spins = round.h.Played("sfx/spinSound");
        EXPECT_TRUE(round.h.Press("Spin Wheel Button"));
        round.h.HoldKey(platform::KeyCode::Space, 1);
        round.h.Run(3);
        EXPECT_FALSE(g.spinning);
        EXPECT_EQ(g.wheel->localEulerAngles().z, stopped);
        EXPECT_EQ(round.h.Played("sfx/spinSound"), spins);
        EXPECT_FLOAT_EQ(rank->rankPoints, points + 100);
        EXPECT_EQ(game::Game::noOfCoinsLeft, before + PinnedPrize(segment));
        EXPECT_TRUE(round.ContinuePressable());
        ASSERT_TRUE(round.h.Press("Continue Button"));
        round.h.Frames(8);
        EXPECT_EQ(round.h.world.scenes().GetActiveScene().name, "Game Play");
        EXPECT_EQ(game::Game::currentTheme, game::Themes::Casino);
    }
}

// Whatever the stop, near a border or not, the prize is the segment under the tip.
TEST(CasinoBonus, EveryStopPaysTheSegmentUnderTheTip) {
    std::map<std::string, int> hits;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        WheelRound round(seed);
        const int32_t before = game::Game::noOfCoinsLeft;
        round.game->SpinTheWheel();
        round.UntilRewarded();
        const std::string segment = SegmentUnderTheTip(round.h);
        ++hits[segment];
        EXPECT_EQ(round.h.Text("Winnings Text"), segment);
        EXPECT_EQ(game::Game::noOfCoinsLeft - before, PinnedPrize(segment)) << "'" << segment << "'";
    }
    // The prize table has 12 names; reaching at least 10 shows that the seeds do not test the same
    // few stops over and over.
    EXPECT_GE(hits.size(), 10u) << "the stops spread over the wheel";
}

// Closing the game while the wheel turns, or before its prize is shown, pays
// the prize it stops on, once.
TEST(CasinoBonus, ClosingTheGameDuringTheSpinPaysThePrizeItStopsOnOnce) {
    constexpr uint64_t kSeed = 7;
    int32_t prize = 0;
    {
        // Plays the round to its end first: the same seed must lead to the same stop, so this
        // prize is the one expected after every early close.
        WheelRound played(kSeed);
        const int32_t before = game::Game::noOfCoinsLeft;
        played.game->SpinTheWheel();
        played.UntilRewarded();
        prize = game::Game::noOfCoinsLeft - before;
        ASSERT_GT(prize, 0);
    }
    // A positive time counts from the press. A negative one counts from the moment the wheel has
    // stopped, with its sign dropped: -0.5 means half a second after the stop.
    struct Case {
        const char* when;
        double seconds;  // after the press
    } cases[] = {{"at full speed", 2}, {"slowing", 8}, {"stopped, prize not shown yet", -0.5}, {"prize paid", -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        WheelRound round(kSeed);
        const int32_t before = game::Game::noOfCoinsLeft;
        ASSERT_TRUE(round.h.Press("Spin Wheel Button"));
        if (c.seconds > 0) {
            round.h.Run(c.seconds);
            ASSERT_TRUE(round.game->spinning);
        } else {
            for (int i = 0; i < 60 * 30 && !round.game->spun; ++i) round.h.Frames(1);
            round.h.Run(-c.seconds);
            // The prize is paid about a second after the stop, so it is still due at 0.5 s (-0.5 <
            // -1 is false) and already paid at 2 s.
            ASSERT_EQ(round.game->rewarded, c.seconds < -1);
        }
        round.h.world.Quit();
        // Reads the saved balance, which must hold the prize exactly once whether it was paid
        // before the close or by it.
        EXPECT_EQ(round.h.world.prefs().GetInt("Coins Left", 0), before + prize);
    }
}

TEST(CasinoBonus, TurnsAtFullSpeedForSevenSecondsThenSlowsToAStop) {
    WheelRound round;
    CasinoBonusGame& g = *round.game;
    // Set by hand before the spin starts, so that the timing below does not depend on the seed's
    // draws.
    g.spinRate = 150;
    g.randomVal = 100;
    g.SpinTheWheel();
    // 150 degrees a second for 7 s: 1,050 degrees, 330 past three turns.
    round.h.Run(7.0);
    // The angle drops whole turns: 1,050 - 720 = 330. The tolerance of 3 degrees is a little more
    // than one frame's turn, 150 / 60 = 2.5.
    EXPECT_NEAR(g.wheel->localEulerAngles().z, 330, 3);
    EXPECT_TRUE(g.spinning);
    // 150 / 100 = 1.5 s to stop.
    round.h.Run(1.45);
    // 8.45 s after the start, just short of the 8.5 s at which the wheel should stand; the next
    // step goes to 8.55 s.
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
    // Names the segment directly and runs the closing coroutine by itself, so names that are not
    // on the wheel can be tried too.
    g.winnings = c.segment;
    const int32_t before = game::Game::noOfCoinsLeft;
    g.StartCoroutine(g.EndBonusGame());
    round.h.Run(0.9);
    // Nothing is paid at 0.9 s and the prize is there by 1.1 s, which pins the delay to about one
    // second.
    EXPECT_EQ(game::Game::noOfCoinsLeft, before);
    round.h.Run(0.2);
    EXPECT_EQ(round.h.Text("Winnings Text"), c.segment);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + c.coins);
}

// The last two cases are no prize names: the text is still shown, but the balance must not move.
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
