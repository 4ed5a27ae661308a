// Features that span the spin controller, the scatter step, the effects and
// the panels: free-spin series, a bonus hit held through them, the treasure
// pick's lasting doubling, the wheel's collect and the progressive jackpot.
#include <gtest/gtest.h>

#include "apps/support/sim_player.h"
#include "bonus/mini_game_reward.h"
#include "bonus/wheel_teasure.h"
#include "core/format_thousands.h"
#include "core/game.h"
#include "platform/clock/clock.h"
#include "platform/prefs/prefs_store.h"
#include "presentation/bonus_popup_script.h"
#include "forced_windows.h"
#include "slots/column_manager.h"
#include "slots/game_operations.h"
#include "slots/jackpot_manager_script.h"
#include "slots/pay_table.h"
#include "slots/slot_manager.h"
#include "support/found.h"
#include "support/scene_harness.h"

namespace {

using testing_support::Found;

using game::Themes;
using testing_support::SceneHarness;
using testing_support::Window;
using testing_support::kFiveOfSymbol0;
using testing_support::kFourScatters;

// Three bonus symbols (11) on line 1 (row 1), nothing that pays.
constexpr Window kBonusLine{{{1, 2, 3, 4, 5}, {11, 11, 11, 6, 7}, {3, 4, 5, 1, 2}}};

std::shared_ptr<scenes::GameData> DataCopy() { return std::make_shared<scenes::GameData>(*scenes::GameData::Default()); }

int FreeSpinsForFour(Themes theme) {
    const auto& rows = scenes::GameData::Default()->themes[static_cast<size_t>(theme)].autoSpinActive;
    return game::PayTable::RowValue(rows.at(1));
}

/// Runs frames with the simulator's panel policy (never pressing spin) until idle.
app::SimPlayer::Tally Settle(SceneHarness& h, const std::function<void(const app::SimPlayer&)>& eachFrame = {}) {
    app::SimPlayer player;
    player.SetSpinning(false);
    for (int i = 0; i < 60 * 600; ++i) {
        h.Frames(1);
        player.Act();
        if (eachFrame) eachFrame(player);
        if (player.tally().spins > 0 && player.Idle()) break;
    }
    EXPECT_TRUE(player.Idle()) << "the spin did not come to an end";
    return player.tally();
}

TEST(SpinFeatures, FourScattersRunTheWholeSeriesChargingEveryFreeSpin) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Farm);
    h.Force(kFourScatters);
    ASSERT_TRUE(h.Press("Spin Button"));
    const auto tally = Settle(h);
    const int series = FreeSpinsForFour(Themes::Farm);
    ASSERT_GT(series, 0);
    EXPECT_EQ(tally.spins, 1 + series);
    EXPECT_EQ(tally.freeSpins, series);
    EXPECT_EQ(tally.freeSeries, 1);
    EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 100 * (1 + series));
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 * (1 + series) + tally.credited);
    EXPECT_FALSE(game::GameOperations::instance->isFreeSpinEnable);
    EXPECT_TRUE(h.ControlsEnabled());
}

TEST(SpinFeatures, ABonusLineDuringFreeSpinsIsOfferedWhenTheSeriesEnds) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    h.Force(kFourScatters);
    ASSERT_TRUE(h.Press("Spin Button"));
    bool forced = false, popupDuringSeries = false, popupAfter = false;
    const auto tally = Settle(h, [&](const app::SimPlayer& p) {
        if (!game::GameOperations::instance) return;  // the bonus wheel is up
        // The second free spin rests on a bonus line.
        if (!forced && p.tally().freeSpins == 1) {
            h.Force(kBonusLine);
            forced = true;
        }
        bool popup = h.world.FindObjectOfType<game::BonusPopupScript>() != nullptr;
        if (game::GameOperations::instance->isFreeSpinEnable)
            popupDuringSeries |= popup;
        else
            popupAfter |= popup;
    });
    EXPECT_TRUE(forced);
    EXPECT_FALSE(popupDuringSeries);
    EXPECT_TRUE(popupAfter);
    EXPECT_EQ(h.world.prefs().GetInt("BET_AMM", 0), 4);
    // The wheel was played and the Casino machine is back.
    EXPECT_EQ(tally.bonusGames, 1);
    EXPECT_EQ(game::Game::currentTheme, Themes::Casino);
    EXPECT_FALSE(game::SlotManager::instance->bonusinFreeSpin);
}

TEST(SpinFeatures, ATreasureRewardKeepsItsDoubledMultiplierForTheNextGame) {
    // One chest and one reward entry of multiplier 3: every pick finds it.
    auto data = DataCopy();
    data->machine.minForWheel = data->machine.minForTeasure = 1;
    data->treasure.chests = 1;
    data->treasure.rewards = {{1.0f, 3}};
    SceneHarness::Options options;
    options.data = data;
    SceneHarness h(options);
    h.LoadGamePlay(Themes::Casino);
    const int win = 4 * game::PayTable::RowValue(data->themes[0].items[0][0]);
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("treasure game " + std::to_string(game));
        const int32_t before = game::Game::noOfCoinsLeft;
        h.Force(kFiveOfSymbol0);
        ASSERT_TRUE(h.Press("Spin Button"));
        Settle(h);
        // Found once: 3 -> 6, the stake runs to 6 W and the collect doubles it: 12 W. Found again: 24 W.
        const int32_t expected = (game == 1 ? 12 : 24) * win;
        EXPECT_EQ(game::Game::noOfCoinsLeft - before, expected - 100);
        EXPECT_EQ(h.Text("Treasure Toast"), game == 1 ? "6x" : "12x");
        EXPECT_EQ(Found(Found(h.world.FindIncludingInactive("Reward 1"), "Reward 1").GetComponent<game::MiniGame_Reward>(), "its reward").multiPlexer,
                  game == 1 ? 6 : 12);
    }
}

/// A machine on which every win opens the treasure wheel, of one slice with `multiplier`.
SceneHarness::Options OneSliceWheel(int32_t multiplier) {
    auto data = DataCopy();
    data->machine.minForWheel = 1;
    data->wheel.slices = {{1.0f, multiplier}};
    SceneHarness::Options options;
    options.data = data;
    return options;
}

/// What kFiveOfSymbol0 wins on the Vegas machine at 4 a line.
int FiveOfSymbol0OnVegas() { return 4 * game::PayTable::RowValue(scenes::GameData::Default()->themes[4].items[0][0]); }

TEST(SpinFeatures, TheTreasureWheelPaysFourTimesAWonStakeAndNothingForALoss) {
    for (int32_t slice : {2, 0}) {
        SCOPED_TRACE("slice multiplier " + std::to_string(slice));
        SceneHarness h(OneSliceWheel(slice));
        h.LoadGamePlay(Themes::Vegas);
        const int win = FiveOfSymbol0OnVegas();
        h.Force(kFiveOfSymbol0);
        ASSERT_TRUE(h.Press("Spin Button"));
        const auto tally = Settle(h);
        EXPECT_EQ(tally.wheels, 1);
        // A won spin doubles the stake, the collect doubles it again.
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 + (slice ? 4 * win : 0));
        EXPECT_FALSE(h.Active("Wheel Canvas"));
    }
}

TEST(SpinFeatures, TheTreasureWheelsCollectSaysWhatItPays) {
    SceneHarness h(OneSliceWheel(2));
    h.LoadGamePlay(Themes::Vegas);
    const int win = FiveOfSymbol0OnVegas();
    h.Force(kFiveOfSymbol0);
    ASSERT_TRUE(h.Press("Spin Button"));
    for (int i = 0; i < 600 && !h.Press("Wheel Spin Button"); ++i) h.Frames(1);
    ASSERT_TRUE(h.Active("Wheel Canvas"));
    // Before the spin the collect would pay the stake; once won, twice the doubled stake.
    EXPECT_EQ(h.Text("Wheel Collect Button Caption"), "COLLECT " + game::FormatThousands(win));
    h.Run(0.2);
    EXPECT_EQ(h.Text("Wheel Collect Button Caption"), "COLLECT " + game::FormatThousands(win));
    h.Run(6);
    ASSERT_TRUE(game::SlotManager::instance->wheelPannel->GetComponent<game::WheelTeasure>()->hasWon);
    EXPECT_EQ(h.Text("Wheel Bet Label"), game::FormatThousands(2 * win));
    EXPECT_EQ(h.Text("Wheel Collect Button Caption"), "COLLECT " + game::FormatThousands(4 * win));
    const int32_t before = game::Game::noOfCoinsLeft;
    ASSERT_TRUE(h.Press("Wheel Collect Button"));
    h.Run(0.2);
    EXPECT_EQ(game::Game::noOfCoinsLeft - before, 4 * win);
}

TEST(SpinFeatures, AJackpotPaysThePoolGrownWithTheClockOnlyWhenConfirmed) {
    auto data = DataCopy();
    data->machine.probality = 1;  // every spin pays the pool
    SceneHarness::Options options;
    options.data = data;
    SceneHarness h(options);
    h.LoadGamePlay(Themes::Retro);
    const int restartMin = data->machine.restartMin;
    // An hour later (the game closed meanwhile) every pool has grown by 3600 coins.
    h.world.clock().Advance(3600);
    h.Frames(1);
    const int pool = static_cast<int>(game::ParseThousands(h.Text("Jackpot Value")));
    EXPECT_GE(pool, restartMin + 3600);
    EXPECT_LE(pool, restartMin + 3602);

    ASSERT_TRUE(h.Press("Spin Button"));
    for (int i = 0; i < 600 && !h.Active("Jackpot Congratulation"); ++i) h.Frames(1);
    ASSERT_TRUE(h.Active("Jackpot Congratulation"));
    auto& jackpot = Found(game::JackpotManagerScript::instance.get(), "the jackpot manager");
    // Retro pays the Casino room; the pool restarts from its base.
    EXPECT_GE(jackpot.currentWin, pool);
    EXPECT_EQ(h.Text("Jackpot Text"), data->machine.congratulationText + game::FormatThousands(jackpot.currentWin));
    const int32_t won = jackpot.currentWin;
    const int32_t before = game::Game::noOfCoinsLeft;
    ASSERT_TRUE(h.Press("Jackpot OK Button"));
    h.Run(0.2);
    EXPECT_FALSE(h.Active("Jackpot Congratulation"));
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + won);
    EXPECT_EQ(h.world.prefs().GetInt("Coins Left", 0), before + won);
    h.Run(1);
    EXPECT_LE(static_cast<int>(game::ParseThousands(h.Text("Jackpot Value"))), restartMin + 10);

    // The manager lives on through a reload of the machine, once.
    h.LoadGamePlay(Themes::Retro);
    EXPECT_EQ(h.world.FindObjectsOfType<game::JackpotManagerScript>(true).size(), 1u);
    EXPECT_EQ(game::JackpotManagerScript::instance.get(), &jackpot);
}

}  // namespace

TEST(SpinFeatures, ABonusRoundWaitsForTheSpinsWinToBeCollected) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    // Three bonus symbols on the middle line and three of symbol 0 on the top line.
    h.Force({{{0, 0, 0, 1, 2}, {11, 11, 11, 5, 8}, {7, 8, 4, 2, 1}}});
    ASSERT_TRUE(h.Press("Spin Button"));
    h.Run(14);
    // The card gamble holds the line win: the machine stays until it is collected.
    EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Game Play");
    ASSERT_TRUE(h.Active("Gambling Canvas"));
    const int32_t win = game::SlotManager::instance->currentSpinWinningAmount;
    ASSERT_GT(win, 0);
    const int32_t before = game::Game::noOfCoinsLeft;
    ASSERT_TRUE(h.Press("Gamble Collect Button"));
    h.Run(2);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + win);
    EXPECT_EQ(h.world.scenes().GetActiveScene().name, "CasinoBonusGame");
}
