// No coin lost or paid at the wrong bet: presses near an open panel, presses
// right after Spin, free spins while a panel holds a stake, late calls from an
// earlier spin, and a process killed right after a collect.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "apps/support/sim_player.h"
#include "bonus/wheel_game.h"
#include "core/format_thousands.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "presentation/bonus_popup_script.h"
#include "forced_windows.h"
#include "slots/column_manager.h"
#include "slots/column_script.h"
#include "slots/game_operations.h"
#include "slots/jackpot_manager_script.h"
#include "slots/pay_table.h"
#include "slots/slot_manager.h"
#include "support/found.h"
#include "support/scene_harness.h"

namespace {

using game::Themes;
using testing_support::SceneHarness;
using testing_support::Window;
using testing_support::kFourScatters;

// Three of symbol 3 from the left on row 1, nothing else in a paying run:
// only the lines whose first three cells lie on row 1 pay, item4's three-run
// (its row 2, per coin of the line's bet) on the Casino machine.
constexpr Window kThreeOfSymbol3{{{1, 2, 4, 5, 6}, {3, 3, 3, 5, 6}, {4, 5, 6, 7, 8}}};

game::SlotManager& Slots() { return testing_support::Found(game::SlotManager::instance.get(), "the spin controller"); }

/// What kThreeOfSymbol3 pays at 4 a line: item4's three-run on every line
/// whose first three cells are on row 1.
int ThreeOfSymbol3Win() {
    const auto& data = *scenes::GameData::Default();
    int n = 0;
    for (const auto& line : data.lines)
        if (line.rowIndex[0] == 1 && line.rowIndex[1] == 1 && line.rowIndex[2] == 1) ++n;
    return game::PayTable::RowValue(data.themes[static_cast<size_t>(Themes::Casino)].items[3].at(2)) * 4 * n;
}

bool RunUntil(SceneHarness& h, const std::function<bool()>& done, double limit) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
        if (done()) return true;
        h.Frames(1);
    }
    return done();
}

bool GambleOpen() { return Slots().gamblingCanvas->activeSelf(); }
game::WheelGame& Gamble() { return *Slots().gamblingWheel->GetComponent<game::WheelGame>(); }

TEST(CoinSafety, AnOpenPanelTakesEveryPressAndKeyThatWouldReachTheMachine) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    h.Force(kThreeOfSymbol3);
    ASSERT_TRUE(h.Press("Spin Button"));
    ASSERT_TRUE(RunUntil(h, GambleOpen, 10));
    const int stake = Gamble().bet;
    ASSERT_EQ(stake, ThreeOfSymbol3Win());
    // The controls come back 3 s after the stop, under the panel.
    h.Run(1.5);
    const int spent = h.world.prefs().GetInt("TotalSpendings", 0);
    for (const char* control : {"Spin Button", "BetPlus Button", "Back Button", "MaxLine Button"})
        EXPECT_FALSE(h.Press(control)) << control;
    h.Key(platform::KeyCode::T);
    h.Run(0.5);
    EXPECT_EQ(Gamble().bet, stake);
    // The panel's own keys act on the panel: Enter collects, and starts no spin.
    h.Key(platform::KeyCode::Return);
    h.Key(platform::KeyCode::Space);
    h.Key(platform::KeyCode::Escape);
    h.Run(0.5);
    EXPECT_FALSE(Slots().isSpinning);
    EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), spent);
    EXPECT_EQ(game::SlotManager::instance->betPerLineAmount, 4);
    EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Game Play");

    // Collected, the stake is paid and the machine answers again.
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 + stake);
    EXPECT_FALSE(GambleOpen());
    EXPECT_TRUE(h.Press("Spin Button"));
}

// In the two seconds between the bonus popup and the bonus round, Escape is
// refused as the back control is: the round opens, its stake not lost.
TEST(CoinSafety, EscapeDuringTheHandOverToABonusRoundIsRefusedAsBackIs) {
    for (Themes theme : {Themes::Casino, Themes::Egypt}) {
        SCOPED_TRACE(game::ThemeName(theme));
        SceneHarness h;
        h.LoadGamePlay(theme);
        // Three bonus symbols on the middle line and no other paying run.
        h.Force({{{3, 1, 2, 6, 4}, {11, 11, 11, 5, 8}, {7, 8, 4, 2, 1}}});
        ASSERT_TRUE(h.Press("Spin Button"));
        ASSERT_TRUE(RunUntil(h, [&] { return h.world.FindObjectOfType<game::BonusPopupScript>() != nullptr; }, 10));
        const std::string round = theme == Themes::Casino ? "CasinoBonusGame" : "EgyptBonusGame";
        for (int i = 0; i < 12 && h.world.scenes().GetActiveScene().name == "Game Play"; ++i) {
            EXPECT_FALSE(h.Press("Back Button"));
            h.Key(platform::KeyCode::Escape);
            h.Run(0.25);
        }
        EXPECT_EQ(h.world.scenes().GetActiveScene().name, round);
    }
}

TEST(CoinSafety, ASpinIsPaidAtTheBetItWasChargedForWhateverIsPressedRightAfterIt) {
    for (const char* press : {"BetPlus Button", "BetMinus Button", "LinePlus Button", "LineMinus Button"}) {
        SCOPED_TRACE(press);
        SceneHarness h;
        h.LoadGamePlay(Themes::Casino);
        h.Force(kThreeOfSymbol3);
        ASSERT_TRUE(h.Press("Spin Button"));
        // Two presses inside the 0.1 s before the spin request is delivered.
        ASSERT_TRUE(h.Press(press));
        ASSERT_TRUE(h.Press(press));
        ASSERT_TRUE(RunUntil(h, GambleOpen, 10));
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100);
        EXPECT_EQ(Slots().currentSpinWinningAmount, ThreeOfSymbol3Win());
        EXPECT_EQ(Slots().betPerLineAmount, 4);
        EXPECT_EQ(Slots().noOfLinesSelected, 25);
        EXPECT_EQ(h.Text("Bet Amount Text"), "4");
        EXPECT_EQ(h.Text("Enabled Line Text"), "25");
    }
}

TEST(CoinSafety, AFreeSpinSeriesWaitsWhileAPanelHoldsTheLastFreeSpinsWin) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    h.Force(kFourScatters);
    ASSERT_TRUE(h.Press("Spin Button"));
    ASSERT_TRUE(RunUntil(h, [] { return game::GameOperations::instance->isFreeSpinEnable; }, 10));
    h.Force(kThreeOfSymbol3);
    ASSERT_TRUE(RunUntil(h, GambleOpen, 30));
    const int stake = Gamble().bet;
    ASSERT_GT(stake, 0);
    const int spent = h.world.prefs().GetInt("TotalSpendings", 0);
    // Left alone, the panel keeps its stake and no free spin replaces it.
    h.Run(15);
    EXPECT_EQ(Gamble().bet, stake);
    EXPECT_FALSE(Slots().isSpinning);
    EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), spent);
    const int balance = game::Game::noOfCoinsLeft;
    ASSERT_TRUE(h.Press("Gamble Collect Button"));
    h.Run(0.2);
    EXPECT_EQ(game::Game::noOfCoinsLeft, balance + stake);
    // Once the panel has gone the series goes on.
    ASSERT_TRUE(RunUntil(h, [] { return Slots().isSpinning; }, 5));
    EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), spent + 100);
}

TEST(CoinSafety, NoSpinStartsAndNoLateCallFreesTheControlsBeforeTheLastSpinIsSettled) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    h.Force(kThreeOfSymbol3);
    ASSERT_TRUE(h.Press("Spin Button"));
    h.Run(0.5);
    // A call left over from an earlier spin arrives while this one runs.
    game::GameOperations::instance->SetControlEnable();
    EXPECT_FALSE(h.ControlsEnabled());
    ASSERT_TRUE(RunUntil(h, [] { return !Slots().isSpinning; }, 10));
    // The rightmost reel has stopped; the lines are read 1 s later.
    Slots().SpinButtonClicked();
    EXPECT_FALSE(Slots().isSpinning);
    EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 100);
    // The panel opens once the winning lines have been shown.
    ASSERT_TRUE(RunUntil(h, GambleOpen, 12));
    EXPECT_EQ(Gamble().bet, ThreeOfSymbol3Win());
}

TEST(CoinSafety, TheMachineShowsOneBalanceAndItIsRightAfterASpinACollectAndAJackpot) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    EXPECT_FALSE(h.Exists("Total Coin Text"));
    auto shown = [&] { return h.Text("Coins Display"); };
    EXPECT_EQ(shown(), "50,000");
    // Every spin pays the progressive pool (2,500 on a fresh store).
    Slots().probality = 1;
    h.Force(kThreeOfSymbol3);
    ASSERT_TRUE(h.Press("Spin Button"));
    h.Run(0.2);
    EXPECT_EQ(shown(), "49,900");
    ASSERT_TRUE(RunUntil(h, [] { return game::JackpotManagerScript::instance->congrassPannel->activeSelf(); }, 10));
    ASSERT_TRUE(h.Press("Jackpot OK Button"));
    h.Run(0.7);  // the display counts up for half a second
    EXPECT_EQ(game::Game::noOfCoinsLeft, 49900 + game::JackpotManagerScript::instance->currentWin);
    EXPECT_EQ(shown(), game::FormatThousands(game::Game::noOfCoinsLeft));
    ASSERT_TRUE(RunUntil(h, GambleOpen, 5));
    h.Run(0.5);  // slid in
    ASSERT_TRUE(h.Press("Gamble Collect Button"));
    h.Run(0.2);
    EXPECT_EQ(shown(), game::FormatThousands(game::Game::noOfCoinsLeft));
}

TEST(CoinSafety, APanelSlidesInOnlyOnceTheWinsCelebrationHasFinished) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    // Symbol 4 everywhere: every line pays its five-run, a jackpot-class win.
    h.Force({{{4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}}});
    ASSERT_TRUE(h.Press("Spin Button"));
    ASSERT_TRUE(RunUntil(h, [] { return Slots().GetPopUpObject() != nullptr; }, 10));
    bool coveredWhileShowing = false;
    while (Slots().GetPopUpObject()) {
        coveredWhileShowing |= Slots().tersureCanvas->activeSelf();
        h.Frames(1);
    }
    EXPECT_FALSE(coveredWhileShowing);
    // The panel waits for the winning lines' first showing too, at most 8 s in all.
    ASSERT_TRUE(RunUntil(h, [] { return Slots().tersureCanvas->activeSelf(); }, 8.2));
    EXPECT_GE(Slots().currentSpinWinningAmount, static_cast<int>(Slots().minForTeasure));
    // Played as the simulator does, the panel closes and the controls come back.
    app::SimPlayer player;
    player.SetSpinning(false);
    EXPECT_TRUE(RunUntil(h, [&] { player.Act(); return player.Idle(); }, 30));
    EXPECT_TRUE(h.ControlsEnabled());
}

TEST(CoinSafety, TheBonusRoundWaitsUntilTheSpinsOwnWinIsCollected) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    // Three bonus symbols on line 1 (row 1) and three of symbol 3 on row 0.
    h.Force({{{3, 3, 3, 5, 6}, {11, 11, 11, 6, 7}, {4, 5, 6, 7, 8}}});
    ASSERT_TRUE(h.Press("Spin Button"));
    ASSERT_TRUE(RunUntil(h, GambleOpen, 10));
    const int stake = Gamble().bet;
    ASSERT_GT(stake, 0);
    // Left alone, the panel keeps the machine (and its stake) on screen.
    h.Run(4);
    EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Game Play");
    ASSERT_TRUE(h.Press("Gamble Collect Button"));
    h.Run(0.2);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 + stake);
    ASSERT_TRUE(RunUntil(h, [&] { return h.world.scenes().GetActiveScene().name == "CasinoBonusGame"; }, 2));
}

TEST(CoinSafety, ACollectedWinIsOnDiskWhenTheCollectReturns) {
    const auto dir = std::filesystem::temp_directory_path() / ("slots-coin-safety-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite").string();
    {
        SceneHarness::Options options;
        options.prefsPath = path;
        SceneHarness h(options);
        h.LoadGamePlay(Themes::Casino);
        h.Force(kThreeOfSymbol3);
        ASSERT_TRUE(h.Press("Spin Button"));
        ASSERT_TRUE(RunUntil(h, GambleOpen, 10));
        const int stake = Gamble().bet;
        h.Run(1.5);  // the store's own save has run since the spin
        ASSERT_TRUE(h.Press("Gamble Collect Button"));
        h.Run(0.15);  // the press arrives 0.1 s later; far less than the store's own second
        ASSERT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 + stake);
        // What a process killed now would find on the next start.
        platform::PrefsStore onDisk(path);
        EXPECT_EQ(onDisk.GetInt("Coins Left", -1), 50000 - 100 + stake);
        EXPECT_EQ(onDisk.GetInt("LastWinAmm", -1), stake);
    }
    std::filesystem::remove_all(dir);
}

// Closing the game (the window's close, a quit) while a win is still to be
// paid pays it: whether it waits for its panel or the panel holds it.
/// The path of a store that does not exist yet, in `dir` made empty.
std::string EmptyStoreIn(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return (dir / "prefs.sqlite").string();
}

TEST(CoinSafety, ClosingTheGameWhileAWinIsStillToBePaidPaysIt) {
    struct Case {
        const char* when;
        std::function<bool()> reached;
    } cases[] = {{"the first reels have started, the last not yet",
                   [] { return Slots().isSpinning && !game::ColumnManager::instance->columnScripts.back()->isSpinning; }},
                 {"every reel turns",
                  [] { return game::ColumnManager::instance->columnScripts.back()->isSpinning; }},
                 {"the reels have stopped and are not read yet", [] { return Slots().IsInvoking("_SpinCompleted"); }},
                 {"the win waits for its panel",
                  [] { return Slots().IsInvoking("startGambling") && !Slots().IsInvoking("_SpinCompleted"); }},
                 {"the card gamble holds it", GambleOpen}};
    const auto dir = std::filesystem::temp_directory_path() / ("slots-coin-quit-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        const std::string path = EmptyStoreIn(dir);
        SceneHarness::Options options;
        options.prefsPath = path;
        SceneHarness h(options);
        h.LoadGamePlay(Themes::Casino);
        h.Force(kThreeOfSymbol3);
        ASSERT_TRUE(h.Press("Spin Button"));
        ASSERT_TRUE(RunUntil(h, c.reached, 10));
        h.world.Quit();
        platform::PrefsStore onDisk(path);
        EXPECT_EQ(onDisk.GetInt("Coins Left", -1), 50000 - 100 + ThreeOfSymbol3Win());
    }
    std::filesystem::remove_all(dir);
}

TEST(CoinSafety, ClosingTheGameWithAJackpotWonButNotConfirmedPaysIt) {
    struct Case {
        const char* when;
        std::function<bool()> reached;
    } cases[] = {{"every reel turns", [] { return game::ColumnManager::instance->columnScripts.back()->isSpinning; }},
                 {"its confirmation is on screen",
                  [] { return game::JackpotManagerScript::instance->congrassPannel->activeSelf(); }}};
    const auto dir = std::filesystem::temp_directory_path() / ("slots-jackpot-quit-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        const std::string path = EmptyStoreIn(dir);
        SceneHarness::Options options;
        options.prefsPath = path;
        SceneHarness h(options);
        h.LoadGamePlay(Themes::Casino);
        Slots().probality = 1;  // every spin wins the pool
        h.Force(kThreeOfSymbol3);
        ASSERT_TRUE(h.Press("Spin Button"));
        ASSERT_TRUE(RunUntil(h, c.reached, 10));
        // The pool the spin wins: shown when confirmed, else what it holds now
        // (the clock stands still in the harness).
        game::JackpotManagerScript& jackpot = *game::JackpotManagerScript::instance;
        const int32_t pool =
            jackpot.congrassPannel->activeSelf() ? jackpot.currentWin : jackpot.Pool(game::Rooms::Casino);
        EXPECT_GT(pool, 0);
        h.world.Quit();
        platform::PrefsStore onDisk(path);
        EXPECT_EQ(onDisk.GetInt("Coins Left", -1), 50000 - 100 + ThreeOfSymbol3Win() + pool);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(CoinSafety, TheSimulatorCollectsABonusSpinsWinAndThenPlaysTheBonusRound) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    h.Force({{{3, 3, 3, 5, 6}, {11, 11, 11, 6, 7}, {4, 5, 6, 7, 8}}});
    app::SimPlayer player(25, 4);
    bool sawBonusScene = false;
    for (int i = 0; i < 60 * 60 && player.tally().bonusGames == 0; ++i) {
        h.Frames(1);
        player.Act();
        if (player.tally().spins > 0) player.SetSpinning(false);
        sawBonusScene |= h.world.scenes().GetActiveScene().name == "CasinoBonusGame";
    }
    EXPECT_TRUE(sawBonusScene);
    EXPECT_EQ(player.tally().bonusGames, 1);
    EXPECT_EQ(player.tally().reloads, 0);
    EXPECT_EQ(player.tally().gambles, 1);
    EXPECT_GT(player.tally().credited, 0);
}

}  // namespace
