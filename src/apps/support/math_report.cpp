/*
 * Turns the raw tallies of a math run into rates and prints them. The constructor works out the
 * derived figures once, and both printers read those together with the raw counts, so text and
 * JSON agree. Rates are kept as fractions: the text multiplies them by 100, while the JSON writes
 * them unrounded as they are.
 */
#include "apps/support/math_report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "apps/support/sim_report.h"

namespace app {

// Only totalBet is copied. The options and the result are held by reference and read again when
// printing, so both must outlive the report; passing a temporary for either would leave a dangling
// reference.
MathReport::MathReport(const SimOptions& options, int totalBet, const MathRunner::Result& result)
    : options_(options), totalBet_(totalBet), result_(result) {
    const auto& t = result.total;
    // With 950 coins credited for 1000 bet this is 0.95, which the text shows as 95.00 %.
    rtp = Ratio(t.credited, t.bet);
    lineReturn = Ratio(t.lineWins, t.bet);
    hitFrequency = Ratio(t.hits, t.spins);
    // A run with no measured time reports a speed of 0 instead of dividing by zero.
    spinsPerSecond = result.seconds > 0 ? static_cast<double>(t.spins) / result.seconds : 0;
    returnCi = result.spread.HalfWidth95();
    lineReturnCi = result.lineSpread.HalfWidth95();
    volatility = t.Volatility(options.lines);
    // The two arrays run in parallel: entry i holds the net coins at percentile kPercentiles[i],
    // and both printers pair them by that index.
    for (size_t i = 0; i < kPercentiles.size(); ++i) sessionPercentiles[i] = result.NetPercentile(kPercentiles[i]);
}

void MathReport::PrintText(std::ostream& out) const {
    const auto& t = result_.total;
    // Fixed notation and each precision set below stay on the stream until changed, so the order
    // of these statements matters: a line moved elsewhere may print with other decimals. The
    // caller's stream also keeps them afterwards.
    out << std::fixed;
    out << "math mode      " << game::ThemeName(options_.theme) << ", " << options_.lines << " lines x " << options_.bet
        << " = " << totalBet_ << " per spin, seed " << options_.seed << ", " << result_.spread.sessions()
        << " sessions of up to " << options_.session << " spins\n";
    out << "policy         " << SimReport::Policy() << "\n";
    out << "spins          " << t.spins << " (" << t.freeSpins << " free spins, charged as every spin)\n";
    out << std::setprecision(2);
    out << "return         " << 100 * rtp << " % +/- " << 100 * returnCi
        << " % (95% CI; lines through the panels, jackpots, bonus rounds)\n";
    out << "  lines        " << 100 * lineReturn << " % +/- " << 100 * lineReturnCi << " %\n";
    // Divided by the same total bet as the return, so the figures compare directly: 30 jackpot
    // coins for 1000 bet are 3.00 %.
    out << "  jackpots     " << 100 * Ratio(t.jackpotCoins, t.bet) << " %\n";
    out << "  bonus rounds " << 100 * Ratio(t.bonusCoins, t.bet) << " % (" << t.bonusRounds
        << " rounds at their expected prize)\n";
    out << "volatility     " << std::setprecision(3) << volatility << " total bets (standard deviation of a spin's line win)\n";
    out << std::setprecision(2) << "hit frequency  " << 100 * hitFrequency << " %\n";
    out << "free spins     series " << OneIn(t.freeSeries, t.spins) << ", longest " << t.longestSeries
        << ", retriggers none (no scatter scan during free spins)\n";
    out << "bonus lines    " << OneIn(t.bonusLines, t.spins) << "\n";
    out << "jackpot pool   " << OneIn(t.jackpots, t.spins) << "\n";
    out << "panels         card gamble " << t.gambles << ", treasure wheel " << t.wheels << ", treasure pick "
        << t.treasures << "\n";
    out << "win classes\n";
    // Names are padded on the right to 13 columns so that the rates line up. The width applies to
    // one item only, but left alignment would stay on the stream, hence the switch back to right.
    for (int c = 0; c < game::MathSimulator::kWinClassCount; ++c)
        out << "  " << std::left << std::setw(13) << game::MathSimulator::WinClassName(c) << std::right
            << OneIn(t.classes[static_cast<size_t>(c)], t.spins) << "\n";
    out << "sessions       net coins after a session, percentiles";
    for (size_t i = 0; i < kPercentiles.size(); ++i)
        out << (i ? ", " : " ") << kPercentiles[i] << "%: " << sessionPercentiles[i];
    out << "\n";
    // Precision 0 prints the speed as a whole number; it goes back to 2 before the seconds, which
    // would otherwise lose their decimals.
    out << std::setprecision(0) << "speed          " << spinsPerSecond << " spins/s on " << options_.threads
        << " thread(s), " << std::setprecision(2) << result_.seconds << " s\n";
}

void MathReport::PrintJson(std::ostream& out) const {
    const auto& t = result_.total;
    // Made an object explicitly, since a default json value is null and would print as such if
    // nothing were added.
    nlohmann::json classes = nlohmann::json::object();
    for (int c = 0; c < game::MathSimulator::kWinClassCount; ++c)
        classes[game::MathSimulator::WinClassName(c)] = t.classes[static_cast<size_t>(c)];
    // Keys are strings and the library sorts them as text, so 25 comes before 5 in the output.
    // Readers should look percentiles up by key, not by position.
    nlohmann::json percentiles = nlohmann::json::object();
    for (size_t i = 0; i < kPercentiles.size(); ++i) percentiles[std::to_string(kPercentiles[i])] = sessionPercentiles[i];
    // The run's settings come first and the figures are merged in by update, which replaces a
    // setting if a figure has the same key.
    nlohmann::json j = RunSettingsJson(options_, result_.spread.sessions());
    // A braced list becomes an object only if each element is a pair starting with a string. The
    // two bounds of an interval are plain numbers and so become an array: 0.95 with a half-width
    // of 0.02 gives [0.93, 0.97].
    j.update(nlohmann::json{
        {"mode", "math"},
        {"spins", t.spins},
        {"freeSpins", t.freeSpins},
        {"totalBet", t.bet},
        {"credited", t.credited},
        {"rtp", rtp},
        {"rtpCi95", {rtp - returnCi, rtp + returnCi}},
        {"lineReturn", lineReturn},
        {"lineReturnCi95", {lineReturn - lineReturnCi, lineReturn + lineReturnCi}},
        {"volatility", volatility},
        {"hitFrequency", hitFrequency},
        {"freeSpinSeries", t.freeSeries},
        {"longestSeries", t.longestSeries},
        {"bonusLines", t.bonusLines},
        {"jackpots", t.jackpots},
        {"jackpotReturn", Ratio(t.jackpotCoins, t.bet)},
        {"bonusRounds", t.bonusRounds},
        {"bonusReturn", Ratio(t.bonusCoins, t.bet)},
        {"panels", {{"cardGamble", t.gambles}, {"treasureWheel", t.wheels}, {"treasurePick", t.treasures}}},
        {"winClasses", classes},
        {"sessionNetPercentiles", percentiles},
        {"seconds", result_.seconds},
        {"spinsPerSecond", spinsPerSecond},
    });
    out << j.dump(2) << "\n";
}

}  // namespace app
