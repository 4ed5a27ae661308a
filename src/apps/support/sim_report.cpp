/*
 * Turns the outcome of a simulator run into figures and prints them as an aligned text table or as
 * a JSON object. The constructor derives the rates once, and both printers read those together
 * with the raw tallies, so the two outputs agree. The report holds references to the options and
 * the result, so both must outlive it. Shares are kept as fractions: JSON gets them as they are,
 * while the text multiplies them by 100.
 */
#include "apps/support/sim_report.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace app {

// Both counts are converted before the division, so 1 over 4 gives 0.25 and not 0. The zero case
// keeps NaN and infinity out of the reports when a run has no bets or spins.
double Ratio(int64_t a, int64_t b) { return b == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(b); }

// With 5 hits in 1000 spins this gives "1 in 200.0 spins (5)". A zero count is caught first, since
// Ratio would return 0 and the text would read "1 in 0.0 spins".
std::string OneIn(int64_t count, int64_t spins) {
    if (count == 0) return "never";
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << "1 in " << Ratio(spins, count) << " spins (" << count << ")";
    return s.str();
}

nlohmann::json RunSettingsJson(const SimOptions& options, int64_t sessions) {
    return {{"theme", game::ThemeName(options.theme)},
            {"lines", options.lines},
            {"bet", options.bet},
            {"seed", options.seed},
            {"threads", options.threads},
            {"session", options.session},
            {"turbo", options.turbo},
            {"sessions", sessions},
            {"policy", SimReport::Policy()}};
}

SimReport::SimReport(const SimOptions& options, const SimRunner::Result& result) : options_(options), result_(result) {
    const auto& t = result.total;
    rtp = Ratio(t.credited, t.bet);
    hitFrequency = Ratio(t.hits, t.spins);
    // A run too short to measure reports a speed of 0 instead of dividing by zero.
    spinsPerSecond = result.seconds > 0 ? static_cast<double>(t.spins) / result.seconds : 0;
    ciHalfWidth = result.spread.HalfWidth95();
}

const char* SimReport::Policy() {
    return "card gamble: collect at once; treasure pick: open a random chest; treasure wheel: spin, collect a win; "
           "progressive jackpot: confirm; Egypt bonus round: take the first prize at once; Casino bonus wheel: spin "
           "once, continue when paid";
}

void SimReport::PrintText(std::ostream& out) const {
    const auto& t = result_.total;
    out << std::fixed;
    out << "machine        " << game::ThemeName(options_.theme) << ", " << options_.lines << " lines x "
        << options_.bet << " = " << options_.lines * options_.bet << " per spin, seed " << options_.seed << ", "
        << result_.spread.sessions() << " sessions of up to " << options_.session << " spins"
        << (options_.turbo ? ", turbo" : "") << "\n";
    out << "policy         " << Policy() << "\n";
    out << "spins          " << t.spins << " (" << t.freeSpins << " free spins, charged as every spin)\n";
    // Two decimals hold for the percentages from here down to the speed line. OneIn formats in a
    // stream of its own, so its single decimal does not disturb this setting.
    out << std::setprecision(2);
    out << "return         " << 100 * rtp << " % +/- " << 100 * ciHalfWidth << " % (95% CI)   bet " << t.bet
        << ", credited " << t.credited << "\n";
    out << "  lines        " << 100 * Ratio(t.lineWins, t.bet) << " % before the panels\n";
    out << "  jackpots     " << 100 * Ratio(t.jackpotCoins, t.bet) << " % (" << t.jackpotCoins << " coins)\n";
    out << "hit frequency  " << 100 * hitFrequency << " %\n";
    out << "free spins     series " << OneIn(t.freeSeries, t.spins) << "\n";
    out << "bonus lines    " << OneIn(t.bonusLines, t.spins) << "\n";
    out << "bonus rounds   " << OneIn(t.bonusGames, t.spins) << ", paying " << 100 * Ratio(t.bonusCoins, t.bet)
        << " % (" << t.bonusCoins << " coins)\n";
    out << "jackpot pool   " << OneIn(t.jackpots, t.spins) << "\n";
    out << "panels         card gamble " << t.gambles << ", treasure wheel " << t.wheels << ", treasure pick "
        << t.treasures << "\n";
    out << "win classes\n";
    // The width applies to the next item only, but left alignment sticks to the stream, so it is
    // set back to right after each name.
    for (int c = 0; c < SimPlayer::kWinClassCount; ++c)
        out << "  " << std::left << std::setw(13) << SimPlayer::WinClassName(c) << std::right
            << OneIn(t.classes[static_cast<size_t>(c)], t.spins) << "\n";
    if (t.reloads) out << "reloads        " << t.reloads << "\n";
    out << std::setprecision(0) << "speed          " << spinsPerSecond << " spins/s on " << options_.threads
        << " thread(s), " << std::setprecision(2) << result_.seconds << " s\n";
}

void SimReport::PrintJson(std::ostream& out) const {
    const auto& t = result_.total;
    nlohmann::json classes = nlohmann::json::object();
    // The default json object sorts its keys, so the classes come out alphabetically and not in
    // enum order.
    for (int c = 0; c < SimPlayer::kWinClassCount; ++c) classes[SimPlayer::WinClassName(c)] = t.classes[static_cast<size_t>(c)];
    nlohmann::json j = RunSettingsJson(options_, result_.spread.sessions());
    // update overwrites equal keys, which is why the coins staked go under "totalBet": "bet"
    // already holds the bet per line. The pair in "rtpCi95" becomes an array, so a return of 0.95
    // with a half width of 0.02 is written as 0.93 and 0.97.
    j.update(nlohmann::json{
        {"spins", t.spins},
        {"freeSpins", t.freeSpins},
        {"totalBet", t.bet},
        {"credited", t.credited},
        {"rtp", rtp},
        {"rtpCi95", {rtp - ciHalfWidth, rtp + ciHalfWidth}},
        {"lineReturn", Ratio(t.lineWins, t.bet)},
        {"jackpotReturn", Ratio(t.jackpotCoins, t.bet)},
        {"hitFrequency", hitFrequency},
        {"freeSpinSeries", t.freeSeries},
        {"bonusLines", t.bonusLines},
        {"bonusRounds", t.bonusGames},
        {"bonusCoins", t.bonusCoins},
        {"bonusReturn", Ratio(t.bonusCoins, t.bet)},
        {"jackpots", t.jackpots},
        {"jackpotCoins", t.jackpotCoins},
        {"panels", {{"cardGamble", t.gambles}, {"treasureWheel", t.wheels}, {"treasurePick", t.treasures}}},
        {"winClasses", classes},
        {"reloads", t.reloads},
        {"seconds", result_.seconds},
        {"spinsPerSecond", spinsPerSecond},
    });
    out << j.dump(2) << "\n";
}

}  // namespace app
