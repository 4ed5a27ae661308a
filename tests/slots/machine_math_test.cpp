// The machine's math: the exact pay sheet against an independent brute-force
// count, against the math simulator and against the full engine, on a small
// machine (five lines, no free spins, no bonus symbol, so that no visit is
// cut short and the three must agree within the simulators' intervals).
#include <gtest/gtest.h>

#include <cmath>

#include "apps/support/machine_model_builder.h"
#include "apps/support/math_runner.h"
#include "apps/support/session_spread.h"
#include "apps/support/sim_runner.h"
#include "slots/math_simulator.h"
#include "slots/pay_sheet.h"
#include "slots/symbol_draw.h"

namespace {

using game::MachineModel;
using game::PaySheet;

// Five reels wrapping as the game's do (the second one a whole number of turns
// per spin, so it keeps its lucky symbol), three pay rows per symbol and a
// wild table paying from two.
MachineModel SmallMachine(int luckyPercent) {
    MachineModel m;
    const int wraps[] = {14, 16, 18, 19, 21};
    const std::vector<std::vector<int>> ofRow = {{3, 3, 4, 4}, {4, 4, 4, 4}, {4, 4, 5, 5}, {4, 5, 5, 5}, {5, 5, 5, 6}};
    for (int c = 0; c < 5; ++c) {
        auto& reel = m.reels[static_cast<size_t>(c)];
        reel.wraps = wraps[c];
        reel.wrapsOfRow = ofRow[static_cast<size_t>(c)];
        reel.luckyItemPercent = luckyPercent;
        reel.pictureCount = 11;
    }
    for (int s = 0; s < 9; ++s)
        m.pays.items[static_cast<size_t>(s)] = {{5, 40.0f + 10 * s}, {4, 10.0f + 2 * s}, {3, 2.0f + s}};
    m.pays.items[8].push_back({2, 1});
    m.pays.WildInSequanceAmount = {{5, 500}, {4, 100}, {3, 20}, {2, 2}};
    m.lines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
    m.betPerLine = 1;
    m.minForGambling = 1;
    m.minForWheel = m.minForTeasure = 1e9f;
    return m;
}

TEST(PaySheet, OneLineMatchesACountOfEveryLineOfSymbols) {
    // An independent calculation: with one line and no reel keeping its lucky
    // symbol, each reel's cell on the line is an ordinary symbol or, where the
    // lucky symbol rests on the line's row, special with its rolls' chance; the
    // 12^5 lines of symbols are evaluated one by one and weighed.
    for (int percent : {0, 12, 60, 100}) {
        SCOPED_TRACE(percent);
        MachineModel m = SmallMachine(percent);
        m.lines = {{1, 1, 1, 1, 1}};
        for (auto& reel : m.reels) reel.wraps = 14;  // no reel turns whole
        m.reels[1].wrapsOfRow = {3, 3, 4, 4};
        std::array<std::array<double, 12>, 5> cell{};
        for (int c = 0; c < 5; ++c) {
            const auto& reel = m.reels[static_cast<size_t>(c)];
            for (int luckyRow = 0; luckyRow < 4; ++luckyRow) {
                const double special = (luckyRow + 14) % 4 == 1 ? 1 - std::pow(1 - percent / 100.0, reel.wrapsOfRow[static_cast<size_t>(luckyRow)]) : 0;
                for (int s = 0; s < 9; ++s) cell[static_cast<size_t>(c)][static_cast<size_t>(s)] += (1 - special) / 9 / 4;
                cell[static_cast<size_t>(c)][9] += special / 3 / 4;
                cell[static_cast<size_t>(c)][10] += special * 2 / 3 / 4;
            }
        }
        double expected = 0, hit = 0;
        game::LineSymbols line{};
        for (int index = 0; index < 248832; ++index) {
            double p = 1;
            for (int c = 4, rest = index; c >= 0; --c, rest /= 12) {
                line[static_cast<size_t>(c)] = rest % 12;
                p *= cell[static_cast<size_t>(c)][static_cast<size_t>(rest % 12)];
            }
            if (p == 0) continue;
            const int mult = m.pays.Evaluate(line).multiplier;
            expected += p * mult;
            if (mult > 0) hit += p;
        }
        const PaySheet sheet = PaySheet::Compute(m, 200);
        EXPECT_NEAR(sheet.lineReturn, expected, 1e-12);
        EXPECT_NEAR(sheet.lineReturnEndless, expected, 1e-12);
        EXPECT_NEAR(sheet.hitFrequency, hit, 1e-12);
    }
}

TEST(PaySheet, AKeptLuckySymbolMakesTheVisitLengthMatter) {
    const MachineModel m = SmallMachine(12);
    const PaySheet one = PaySheet::Compute(m, 1);
    const PaySheet visit = PaySheet::Compute(m, 200);
    // The second reel's lucky symbol starts ordinary and, once special, stays so.
    EXPECT_LT(one.lineReturn, visit.lineReturn);
    EXPECT_LT(visit.lineReturn, visit.lineReturnEndless);
    EXPECT_NEAR(one.lineReturnEndless, visit.lineReturnEndless, 1e-12);
    EXPECT_LE(visit.worstVisit, visit.medianVisit);
    EXPECT_LE(visit.medianVisit, visit.bestVisit);
    EXPECT_EQ(visit.bonusLineProbability, 0);
    double total = 0;
    for (double p : visit.scatterCount) total += p;
    EXPECT_NEAR(total, 1, 1e-12);
}

TEST(MachineMath, ThePaySheetAndTheMathSimulatorAgree) {
    // Without the bonus symbol, and with it: a bonus line then hands the
    // machine over and play resumes on a fresh one, cutting visits short.
    for (int pictures : {11, 12}) {
        SCOPED_TRACE(pictures);
        MachineModel m = SmallMachine(30);
        for (auto& reel : m.reels) reel.pictureCount = pictures;
        const PaySheet sheet = PaySheet::Compute(m, 200);
        app::SimOptions o;
        o.spins = 400000;
        o.seed = 3;
        o.lines = static_cast<int>(m.lines.size());
        const auto one = app::MathRunner(o, m).Run();
        const auto& t = one.total;
        const double spins = static_cast<double>(t.spins);
        const double lines = static_cast<double>(t.lineWins) / static_cast<double>(t.bet);
        const double ci = one.lineSpread.HalfWidth95();
        EXPECT_NEAR(lines, sheet.lineReturn, ci) << "interval " << ci;
        EXPECT_NEAR(static_cast<double>(t.hits) / spins, sheet.hitFrequency, 0.005);
        EXPECT_NEAR(static_cast<double>(t.bonusLines) / spins, sheet.bonusLineProbability, 0.1 * sheet.bonusLineProbability + 1e-9);
        EXPECT_EQ(t.bonusRounds, t.bonusLines);  // no free spins: every bonus line is a round
        const double threePlus = static_cast<double>(t.scatters[3] + t.scatters[4] + t.scatters[5]) / spins;
        EXPECT_NEAR(threePlus, sheet.scatterCount[3] + sheet.scatterCount[4] + sheet.scatterCount[5], 0.003);
        // Every win is collected at once by the card gamble: the credit is the line win.
        EXPECT_EQ(t.credited, t.lineWins + t.jackpotCoins + t.bonusCoins);

        // The same seed gives the same figures whatever the thread count.
        o.threads = 3;
        const auto three = app::MathRunner(o, m).Run();
        EXPECT_EQ(three.total.lineWins, t.lineWins);
        EXPECT_EQ(three.total.hits, t.hits);
        EXPECT_EQ(three.total.multiplierSquares, t.multiplierSquares);
        EXPECT_EQ(three.sessionNet, one.sessionNet);
        EXPECT_EQ(three.lineSpread, one.lineSpread);
    }
}

TEST(MachineMath, TheMathModeDrawsTheLuckySymbolsAndTheJackpotAtTheirChances) {
    // Visits of one spin on reels that keep no lucky symbol: the spins are
    // independent, so each count of scatters, the jackpot roll and the line
    // return must come out at the pay sheet's chances within a few spins' noise.
    for (float probality : {0.0f, 0.05f}) {
        SCOPED_TRACE(probality);
        MachineModel m = SmallMachine(30);
        m.reels[1].wraps = 14;
        m.probality = probality;
        const PaySheet sheet = PaySheet::Compute(m, 1);
        app::SimOptions o;
        o.spins = 400000;
        o.session = 1;
        o.lines = static_cast<int>(m.lines.size());
        const auto run = app::MathRunner(o, m).Run();
        const auto& t = run.total;
        const double spins = static_cast<double>(t.spins);
        for (size_t n = 0; n < t.scatters.size(); ++n)
            EXPECT_NEAR(static_cast<double>(t.scatters[n]) / spins, sheet.scatterCount[n], 0.003) << n << " scatters";
        const double jackpots = static_cast<double>(t.jackpots) / spins;
        EXPECT_NEAR(jackpots, sheet.jackpotChance, 5 * std::sqrt(sheet.jackpotChance / spins));
        EXPECT_NEAR(static_cast<double>(t.lineWins) / static_cast<double>(t.bet), sheet.lineReturn, run.lineSpread.HalfWidth95());
    }
}

TEST(MachineMath, EveryMachineReturnsItsTargetByThePaySheet) {
    // A change of the pay tables, free spins, reels, panels, jackpot or bonus
    // rounds that moves a machine off its stated target fails here.
    const auto data = scenes::GameData::Default();
    for (int t = 0; t < game::kThemeCount; ++t) {
        const auto theme = static_cast<game::Themes>(t);
        const auto& config = data->themes[static_cast<size_t>(t)];
        const PaySheet sheet = PaySheet::Compute(app::BuildMachineModel(data, theme, 25, 4), 200);
        EXPECT_NEAR(sheet.ExpectedReturn(), config.targetReturn, config.targetTolerance) << game::ThemeName(theme);
    }
}

TEST(MachineMath, TheFullEngineAgreesWithThePaySheet) {
    // The game's own data, with a machine without bonus symbol or free spins.
    auto edited = std::make_shared<scenes::GameData>(*scenes::GameData::Default());
    edited->themes[static_cast<size_t>(game::Themes::Farm)].autoSpinActive.clear();
    edited->machine.luckyItemPercent = {30, 30, 30, 30, 30};
    std::shared_ptr<const scenes::GameData> data = edited;
    const PaySheet sheet = PaySheet::Compute(app::BuildMachineModel(data, game::Themes::Farm, 25, 4), 50);

    app::SimOptions o;
    o.theme = game::Themes::Farm;
    o.spins = 3000;
    o.session = 50;
    // The full engine's sessions, one by one, for the interval of their line return.
    const app::SimRunner runner(o, data);
    game::MathSimulator::Tally total;
    app::SessionSpread spread;
    for (int64_t i = 0; i < o.spins / o.session; ++i) {
        const auto s = runner.RunSession(i, o.session);
        total.bet += s.bet;
        total.lineWins += s.lineWins;
        total.hits += s.hits;
        total.spins += s.spins;
        spread.Add(s.bet, s.lineWins);
    }
    const double r = static_cast<double>(total.lineWins) / static_cast<double>(total.bet);
    const double ci = spread.HalfWidth95();
    EXPECT_NEAR(r, sheet.lineReturn, ci) << "interval " << ci;
    EXPECT_NEAR(static_cast<double>(total.hits) / static_cast<double>(total.spins), sheet.hitFrequency, 0.04);
}

}  // namespace
