/*
 * Prints the calculated pay sheets, one or more machines per report. Text gives each machine its
 * own block, with small helpers turning probabilities into percentages or odds; JSON collects the
 * machines in one array with the raw values and the summed time. Both read the same stored sheets
 * and calculate almost nothing themselves.
 */
#include "apps/support/pay_sheet_report.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "apps/support/sim_report.h"

namespace app {

namespace {

// Indexed by the row of the contributions table, so the order must match its rows and the table
// may not have more rows than there are names here.
const char* const kSymbolNames[] = {"item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8", "item9", "wild"};

// Takes a fraction: 0.9534 gives "95.34 %". Formatting in a stream of its own leaves the notation
// and precision of the report's stream alone.
std::string Percent(double x, int digits = 2) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(digits) << 100 * x << " %";
    return s.str();
}

// Odds from a probability: 0.004 gives "1 in 250.0 spins". The negated test sends NaN to "never"
// along with zero and negative values, so the division below is never by zero.
std::string OneIn(double p) {
    if (!(p > 0)) return "never";
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << "1 in " << 1 / p << " spins";
    return s.str();
}

// JSON has no way to write NaN or infinity, so such a value becomes an explicit null.
nlohmann::json Number(double x) { return std::isfinite(x) ? nlohmann::json(x) : nlohmann::json(nullptr); }

}  // namespace

void PaySheetReport::PrintText(std::ostream& out) const {
    for (const Machine& m : machines_) {
        const game::PaySheet& s = m.sheet;
        out << "pay sheet      " << m.theme << ", " << m.model.lines.size() << " lines x " << m.model.betPerLine << " = "
            << m.model.TotalBet() << " per spin, sessions of " << s.visitSpins << " spins\n";
        out << "reels          wraps per spin";
        for (const auto& r : m.model.reels) out << " " << r.wraps << (r.KeepsLuckySymbol() ? " (keeps its lucky symbol)" : "");
        out << "\n";
        out << "line return    " << Percent(s.lineReturn) << " per session, " << Percent(s.lineReturnEndless)
            << " for an endless visit\n";
        out << "  by visit     worst " << Percent(s.worstVisit) << ", median " << Percent(s.medianVisit) << ", best "
            << Percent(s.bestVisit) << " (a visit played to its end, by the reels' lucky rows)\n";
        // A value that is not finite stands for a hit frequency the sheet could not give exactly,
        // so the text points to the simulation instead. The JSON shows null in the same case.
        out << "hit frequency  " << (std::isfinite(s.hitFrequency) ? Percent(s.hitFrequency) : "not exact: see --mode math")
            << "\n";
        out << "scatters       ";
        // The index j is the number of scatters. Four decimals keep rare counts visible: 0.00012
        // prints as 0.0120 %, where two decimals would leave 0.01 %.
        for (size_t j = 0; j < s.scatterCount.size(); ++j) out << (j ? ", " : "") << j << ": " << Percent(s.scatterCount[j], 4);
        out << "\n";
        // This is where the report's own stream turns to fixed notation, which the plain numbers
        // further down rely on. The percentages and odds above did not need it, as their helpers
        // format separately.
        out << "free spins     four scatters or more " << OneIn(s.freeSpinTriggerProbability) << ", " << std::fixed
            << std::setprecision(4) << s.freeSpinsPerSpin << " free spins per spin\n";
        out << "bonus lines    " << OneIn(s.bonusLineProbability) << "\n";
        // These are factors, not percentages: 0.950 means 0.95 coins back for each coin staked.
        out << "win panels     card gamble " << std::setprecision(3) << s.gambleValue << ", treasure wheel "
            << s.wheelValue << ", treasure pick " << s.treasureValue << " (coins per coin staked)\n";
        out << "jackpot        " << OneIn(s.jackpotChance) << ", " << Percent(s.jackpotReturn) << " (the pool grows "
            << std::setprecision(2) << m.model.secondsPerSpin << " coins a spin)\n";
        // Left out for a machine whose bonus round has no value; the odds of a bonus line are
        // printed above either way.
        if (m.model.bonusRoundValue > 0)
            out << "bonus rounds   " << OneIn(s.bonusLineProbability) << " at " << std::setprecision(1)
                << m.model.bonusRoundValue << " coins, " << Percent(s.bonusReturn) << "\n";
        out << "return         " << Percent(s.ExpectedReturn()) << " (lines, panels, jackpots, bonus rounds)\n";
        out << "contributions  share of the line return by run length\n";
        // The blank label is 15 columns wide, like the indent of 2 plus the name of 13 in the rows
        // below. Each heading takes 8 columns, matching a number of 7 plus its percent sign.
        out << "               " << std::setw(8) << "1" << std::setw(8) << "2" << std::setw(8) << "3" << std::setw(8)
            << "4" << std::setw(8) << "5" << "\n";
        for (size_t sym = 0; sym < s.contributions.size(); ++sym) {
            out << "  " << std::left << std::setw(13) << kSymbolNames[sym] << std::right;
            // The width has to be set again for each number, because a stream drops it after one
            // item.
            for (double c : s.contributions[sym]) out << std::setw(7) << std::setprecision(2) << 100 * c << "%";
            out << "\n";
        }
        out << "policy         " << SimReport::Policy() << "\n";
        out << "time           " << std::setprecision(3) << m.seconds << " s\n\n";
    }
}

void PaySheetReport::PrintJson(std::ostream& out) const {
    // An explicit array, so a report without machines prints [] and not null.
    nlohmann::json machines = nlohmann::json::array();
    double seconds = 0;
    for (const Machine& m : machines_) {
        const game::PaySheet& s = m.sheet;
        nlohmann::json contributions = nlohmann::json::object();
        for (size_t sym = 0; sym < s.contributions.size(); ++sym)
            contributions[kSymbolNames[sym]] = s.contributions[sym];
        nlohmann::json wraps = nlohmann::json::array();
        for (const auto& r : m.model.reels) wraps.push_back(r.wraps);
        // Since each element is a pair starting with a string, the braces build one object, which
        // is appended as a single entry.
        machines.push_back({
            {"theme", m.theme},
            {"lines", m.model.lines.size()},
            {"bet", m.model.betPerLine},
            {"session", s.visitSpins},
            {"reelWraps", wraps},
            {"lineReturn", s.lineReturn},
            {"lineReturnEndless", s.lineReturnEndless},
            {"visitLineReturn", {{"worst", s.worstVisit}, {"median", s.medianVisit}, {"best", s.bestVisit}}},
            {"hitFrequency", Number(s.hitFrequency)},
            {"scatterCount", s.scatterCount},
            {"freeSpinTriggerProbability", s.freeSpinTriggerProbability},
            {"freeSpinsPerSpin", s.freeSpinsPerSpin},
            {"bonusLineProbability", s.bonusLineProbability},
            {"panelValue", {{"cardGamble", s.gambleValue}, {"treasureWheel", s.wheelValue}, {"treasurePick", s.treasureValue}}},
            {"jackpotChance", s.jackpotChance},
            {"jackpotReturn", s.jackpotReturn},
            {"bonusRoundValue", m.model.bonusRoundValue},
            {"bonusReturn", s.bonusReturn},
            {"expectedReturn", s.ExpectedReturn()},
            {"contributions", contributions},
            {"seconds", m.seconds},
        });
        // Adds up the times of the machines, so the total is the time spent on them, not the time
        // between start and end of the program.
        seconds += m.seconds;
    }
    // The policy stands once for the whole document, whereas the text repeats it in each machine's
    // block.
    nlohmann::json j = {{"policy", SimReport::Policy()}, {"machines", machines}, {"seconds", seconds}};
    out << j.dump(2) << "\n";
}

}  // namespace app
