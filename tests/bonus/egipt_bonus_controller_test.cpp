// The Egypt bonus round in its own scene: the prize range from the saved bet
// per line, the digits shown, Take and Risk, and a saved bet that a
// hand-edited store made missing, negative or huge.
#include <gtest/gtest.h>

#include <optional>

#include "bonus/egipt_bonus_controller.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/sprite_renderer.h"
#include "support/scene_harness.h"

namespace {

using game::EgiptBonusController;
using testing_support::SceneHarness;

struct EgyptRound {
    SceneHarness h;
    EgiptBonusController* bonus = nullptr;

    explicit EgyptRound(std::optional<int> savedBet, uint64_t seed = 1) : h(Options(seed)) {
        if (savedBet) h.world.prefs().SetInt("BET_AMM", *savedBet);
        h.LoadScene("EgyptBonusGame");
        bonus = h.world.FindObjectOfType<EgiptBonusController>();
    }
    static SceneHarness::Options Options(uint64_t seed) {
        SceneHarness::Options o;
        o.seed = seed;
        return o;
    }
    bool Pressable(int button) const {
        return bonus->buttons[static_cast<size_t>(button)]->GetComponent<platform::BoxCollider>()->enabled();
    }
    /// Runs until the gate is open and both controls have faded in.
    void UntilShown() {
        for (int i = 0; i < 600 && !Pressable(0); ++i) h.Frames(1);
        ASSERT_TRUE(Pressable(0) && Pressable(1));
    }
    /// Runs until the roll under way has ended.
    void UntilRollEnds() {
        for (int i = 0; i < 600 && bonus->canRandomize; ++i) h.Frames(1);
        ASSERT_FALSE(bonus->canRandomize);
    }
    /// The number the digit places show (hidden places are leading zeros).
    int Shown() const {
        int value = 0;
        for (int k = 5; k >= 0; --k) {
            auto& place = *bonus->numbers[static_cast<size_t>(k)];
            const std::string& picture = place.GetComponent<platform::SpriteRenderer>()->material.mainTexture;
            value = value * 10 + (place.activeSelf() ? picture.back() - '0' : 0);
        }
        return value;
    }
    int ShownPlaces() const {
        int n = 0;
        for (auto& place : bonus->numbers) n += place->activeSelf() ? 1 : 0;
        return n;
    }
};

struct BetCase {
    const char* what;
    std::optional<int> saved;
    int bet;  // the bet per line the round plays with
};

class EgyptBetTest : public ::testing::TestWithParam<BetCase> {};

TEST_P(EgyptBetTest, ThePrizeComesFromTheBetsRangeIsShownAndTakeAddsItOnce) {
    const BetCase& c = GetParam();
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
        EgyptRound round(c.saved, seed);
        if (c.saved && (*c.saved < 0 || *c.saved > 10'000))
            round.h.expectedErrors = {"saved bet per line BET_AMM = " + std::to_string(*c.saved) +
                                      " is outside 0..10000; the bonus round draws no prize"};
        EgiptBonusController& b = *round.bonus;
        EXPECT_EQ(b.min, 5 * c.bet);
        EXPECT_EQ(b.max, 100 * c.bet);
        if (c.bet == 0) {
            EXPECT_EQ(b.rand, 0);
        } else if (b.lucky) {
            EXPECT_GE(b.rand, 50 * c.bet);
            EXPECT_LT(b.rand, 100 * c.bet);
        } else {
            EXPECT_GE(b.rand, 5 * c.bet);
            EXPECT_LT(b.rand, 25 * c.bet);
        }
        // Every digit of the prize is shown, a lucky first draw included, and nothing more.
        EXPECT_EQ(round.Shown(), b.rand);
        EXPECT_EQ(round.ShownPlaces(), EgiptBonusController::getNumberSize(b.rand));
        round.UntilShown();
        const int32_t before = game::Game::noOfCoinsLeft;
        const int32_t prize = b.rand;
        b.Take();
        b.Take();
        EXPECT_EQ(game::Game::noOfCoinsLeft, before + prize);
        EXPECT_EQ(round.h.world.prefs().GetInt("Coins Left", 0), before + prize);
        round.h.Frames(3);
        EXPECT_EQ(round.h.world.scenes().GetActiveScene().name, "Game Play");
        EXPECT_EQ(game::Game::currentTheme, game::Themes::Egypt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavedBets, EgyptBetTest,
    ::testing::Values(BetCase{"bet 10", 10, 10}, BetCase{"the largest bet the display holds", 10'000, 10'000},
                      // A hand-edited store: no prize from garbage.
                      BetCase{"missing", std::nullopt, 0}, BetCase{"negative", -25, 0},
                      BetCase{"one above the display", 10'001, 0}, BetCase{"huge", 2'147'483'647, 0}));

TEST(EgyptBonus, RiskRollsAgainWhileChancesLastAndTheLastRollIsThePrize) {
    EgyptRound round(10);
    EgiptBonusController& b = *round.bonus;
    ASSERT_EQ(b.tries, 3);
    round.UntilShown();
    auto* winSound = round.h.world.Find("WinSound")->GetComponent<platform::AudioSource>();
    for (int left = 2; left >= 0; --left) {
        SCOPED_TRACE("chances left " + std::to_string(left));
        b.Risk();
        EXPECT_EQ(round.h.Text("Chances Left Text"), "You have " + std::to_string(left) + " chances left!");
        round.h.Frames(3);
        ASSERT_TRUE(b.canRandomize);
        EXPECT_FALSE(b.canTake);
        // Take and Risk during a roll change nothing, and spend no chance.
        const int32_t balance = game::Game::noOfCoinsLeft;
        b.Take();
        b.Risk();
        EXPECT_EQ(game::Game::noOfCoinsLeft, balance);
        EXPECT_EQ(b.tries, left);
        const int winsBefore = winSound->playCount();
        round.UntilRollEnds();
        EXPECT_TRUE(b.canTake);
        EXPECT_EQ(round.Shown(), b.rand);
        EXPECT_LT(b.rand, 100 * 10);
        const std::string riskLook =
            b.buttons[1]->GetComponent<platform::SpriteRenderer>()->material.mainTexture;
        // The last roll leaves Risk in its disabled look and plays the win sound.
        EXPECT_EQ(riskLook, left > 0 ? b.enabledButtonsTextures[1] : b.disabledButtonsTextures[1]);
        EXPECT_EQ(winSound->playCount() > winsBefore, left == 0);
    }
    // No chance left: Risk only plays its sounds, the prize stays.
    const int32_t prize = b.rand;
    b.Risk();
    round.UntilRollEnds();
    EXPECT_EQ(b.rand, prize);
    EXPECT_EQ(b.tries, 0);
    const int32_t before = game::Game::noOfCoinsLeft;
    b.Take();
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + prize);
}

TEST(EgyptBonus, ALuckyFirstDrawShowsEveryDigit) {
    // Bet 4: a lucky prize has three digits, one more than the two places below those of `max` (400).
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        EgyptRound round(4, seed);
        if (!round.bonus->lucky) continue;
        EXPECT_GE(round.bonus->rand, 200);
        EXPECT_EQ(round.ShownPlaces(), 3);
        EXPECT_EQ(round.Shown(), round.bonus->rand);
        return;
    }
    FAIL() << "no lucky first draw in 400 seeds";
}

// What the player sees: a control still fading in (drawn less than fully
// opaque) takes no press; once it is fully shown, it does.
TEST(EgyptBonus, TheControlsTakeNoPressBeforeTheyHaveFadedIn) {
    EgyptRound round(10);
    auto alpha = [&](const char* name) {
        return round.h.Object(name).GetComponent<platform::SpriteRenderer>()->material.color().a;
    };
    const int32_t before = game::Game::noOfCoinsLeft;
    const int32_t prize = round.bonus->rand;
    const std::string chances = round.h.Text("Chances Left Text");
    int pressesWhileFading = 0;
    for (int i = 0; i < 600 && (alpha("Take Button") < 1 || alpha("Risk Button") < 1); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i) + ", Take drawn at alpha " + std::to_string(alpha("Take Button")));
        if (alpha("Take Button") > 0 && alpha("Risk Button") > 0) ++pressesWhileFading;
        // A press that cannot reach the control lets a frame pass all the same.
        for (const char* control : {"Risk Button", "Take Button"})
            if (!round.h.Press(control)) round.h.Frames(1);
        ASSERT_EQ(game::Game::noOfCoinsLeft, before);
        ASSERT_EQ(round.h.Text("Chances Left Text"), chances);
        ASSERT_EQ(round.h.world.scenes().GetActiveScene().name, "EgyptBonusGame");
    }
    EXPECT_GE(pressesWhileFading, 5) << "pressed while the controls were partly shown";
    ASSERT_GE(alpha("Take Button"), 1);
    EXPECT_TRUE(round.h.Press("Take Button"));
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + prize);
}

}  // namespace
