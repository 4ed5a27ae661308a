#include "slots/math_simulator.h"

#include <algorithm>
#include <cmath>

#include "platform/random/random.h"
#include "slots/symbol_draw.h"

namespace game {

namespace {

constexpr int kReels = MachineModel::kReels;
constexpr int kRows = MachineModel::kWindowRows;
constexpr int kSymbols = 12;
// A line's outcome in 32 bits: the multiplier (held below 2^24), an ordinary
// run over five reels, three bonus symbols; or, for a first three symbols that
// do not settle the line, the mark and the number of their block of outcomes.
constexpr uint32_t kMultiplierBits = (1u << 24) - 1;
constexpr uint32_t kFiveRun = 1u << 24;
constexpr uint32_t kBonusLine = 1u << 25;
constexpr uint32_t kUnsettled = 1u << 31;
constexpr uint32_t kSuffixes = 12 * 12;
// The classification's spin tests: a win of at least factor x the bet and above the floor.
struct ClassTest {
    int factor;
    int64_t floor;
    MathSimulator::WinClass wins;
};
constexpr ClassTest kClassTests[] = {
    {10, 20000, MathSimulator::kJackpot},
    {8, 15000, MathSimulator::kSuperBigWin},
    {6, 10000, MathSimulator::kBigWin},
};

int Power12(int n) {
    int r = 1;
    for (int i = 0; i < n; ++i) r *= kSymbols;
    return r;
}

// An ordinary symbol, uniform over the nine, from 32 random bits (Lemire's
// multiply-and-reject).
int Ordinary(platform::Random& random, uint32_t bits) {
    uint64_t product = uint64_t{bits} * kNormalSymbols;
    while (static_cast<uint32_t>(product) < (0u - kNormalSymbols) % kNormalSymbols)
        product = (random.Bits() >> 32) * kNormalSymbols;
    return static_cast<int>(product >> 32);
}

// True with chance p, from 64 random bits.
bool Chance(platform::Random& random, double p) {
    if (p >= 1) return true;
    return static_cast<double>(random.Bits() >> 11) * 0x1.0p-53 < p;
}

double Pick(platform::Random& random, double total) { return static_cast<double>(random.Bits() >> 11) * 0x1.0p-53 * total; }

}  // namespace

// One machine visit: the reels' lucky rows, the symbols the kept lucky
// symbols show, and the treasure pick's multipliers, which double for good
// each time they are found.
struct MathSimulator::Visit {
    std::array<int, kReels> restRow{};
    std::array<double, kReels> special{};
    std::array<int, kReels> kept{};
    std::vector<int> treasureMultipliers;

    Visit(const MachineModel& m, platform::Random& random) {
        for (int c = 0; c < kReels; ++c) {
            const ReelModel& reel = m.reels[static_cast<size_t>(c)];
            const int luckyRow = random.Range(0, reel.Rows());
            restRow[static_cast<size_t>(c)] = reel.RestRow(luckyRow);
            special[static_cast<size_t>(c)] = reel.SpecialChance(luckyRow);
            kept[static_cast<size_t>(c)] = random.Range(0, kNormalSymbols);
        }
        for (const auto& r : m.treasureRewards) treasureMultipliers.push_back(r.multiPlexer);
    }
};

const char* MathSimulator::WinClassName(int c) {
    static const char* const kNames[] = {"bonus", "jackpot", "superBigWin", "bigWin", "specialWin",
                                         "win5x", "win4x",   "win3x",       "win2x"};
    return c >= 0 && c < kWinClassCount ? kNames[c] : "?";
}

void MathSimulator::Tally::Add(const Tally& o) {
    spins += o.spins;
    freeSpins += o.freeSpins;
    bet += o.bet;
    lineWins += o.lineWins;
    credited += o.credited;
    hits += o.hits;
    freeSeries += o.freeSeries;
    longestSeries = std::max(longestSeries, o.longestSeries);
    bonusLines += o.bonusLines;
    bonusRounds += o.bonusRounds;
    bonusCoins += o.bonusCoins;
    jackpots += o.jackpots;
    jackpotCoins += o.jackpotCoins;
    gambles += o.gambles;
    wheels += o.wheels;
    treasures += o.treasures;
    for (size_t i = 0; i < classes.size(); ++i) classes[i] += o.classes[i];
    for (size_t i = 0; i < scatters.size(); ++i) scatters[i] += o.scatters[i];
    multiplierSquares += o.multiplierSquares;
}

double MathSimulator::Tally::Volatility(int lines) const {
    if (spins == 0 || bet == 0 || lines <= 0) return 0;
    // A spin's line win over the total bet is its summed multiplier over the lines.
    const double n = static_cast<double>(spins);
    const double mean = static_cast<double>(lineWins) / static_cast<double>(bet);
    const double squares = static_cast<double>(multiplierSquares) / (static_cast<double>(lines) * lines) / n;
    return std::sqrt(std::max(0.0, squares - mean * mean));
}

MathSimulator::MathSimulator(const MachineModel& machine) : machine_(machine), jackpotChance_(machine.JackpotChance()) {
    for (const auto& slice : machine_.wheelSlices)
        if (slice.probability > 0) wheelTotal_ += slice.probability;
    // One chest of the board is opened: a reward, or one of the chests left empty.
    int treasureAvailable = 0;
    treasureTotal_ = std::max(0, machine_.treasureChests - 1);
    for (const auto& r : machine_.treasureRewards)
        if (r.probability > 0) {
            ++treasureAvailable;
            treasureTotal_ += r.probability;
        }
    treasureTotal_ -= std::min<double>(treasureAvailable, std::max(0, machine_.treasureChests - 1));

    // Every line of symbols evaluated once, by the game's own line evaluation,
    // leaving out the bonus symbols' count: a window with fewer than three bonus
    // symbols cannot make a bonus line, and the rare one with three or more is
    // evaluated line by line. The first two symbols settle most lines (to
    // nothing), the first three most others; only the rest keep the outcomes of
    // their 144 endings.
    LineSymbols symbols{};
    auto outcome = [&](uint32_t index) {
        for (int c = kReels - 1, rest = static_cast<int>(index); c >= 0; --c, rest /= kSymbols)
            symbols[static_cast<size_t>(c)] = rest % kSymbols;
        const LineOutcome o = machine_.pays.Evaluate(symbols);
        uint32_t packed = static_cast<uint32_t>(std::clamp<int64_t>(o.multiplier, 0, kMultiplierBits));
        if (o.run.count == 5) packed |= kFiveRun;
        return packed;
    };
    std::vector<uint32_t> ending(kSuffixes);
    prefixes_.resize(static_cast<size_t>(Power12(3)));
    pairs_.assign(static_cast<size_t>(Power12(2)), 0);
    std::vector<bool> pairSettled(pairs_.size(), true);
    for (uint32_t p = 0; p < prefixes_.size(); ++p) {
        for (uint32_t k = 0; k < kSuffixes; ++k) ending[k] = outcome(p * kSuffixes + k);
        const uint32_t pair = p / kSymbols;
        const bool settled = std::all_of(ending.begin(), ending.end(), [&](uint32_t o) { return o == ending[0]; });
        if (p % kSymbols == 0) pairs_[pair] = ending[0];
        pairSettled[pair] = pairSettled[pair] && settled && ending[0] == pairs_[pair];
        if (settled) {
            prefixes_[p] = ending[0];
        } else {
            prefixes_[p] = kUnsettled | static_cast<uint32_t>(endings_.size() / kSuffixes);
            endings_.insert(endings_.end(), ending.begin(), ending.end());
        }
    }
    for (size_t pair = 0; pair < pairs_.size(); ++pair)
        if (!pairSettled[pair]) pairs_[pair] = kUnsettled;
    // The lines grouped by their rows on reels 0 and 1, which they share.
    for (const auto& line : machine_.lines) {
        std::array<uint8_t, kReels> at{};
        for (int c = 0; c < kReels; ++c) at[static_cast<size_t>(c)] = static_cast<uint8_t>(kRows * c + line[static_cast<size_t>(c)]);
        auto group = std::find_if(groups_.begin(), groups_.end(),
                                  [&](const LineGroup& g) { return g.first == at[0] && g.second == at[1]; });
        if (group == groups_.end()) group = groups_.insert(groups_.end(), LineGroup{at[0], at[1], {}});
        group->lines.push_back(at);
    }
}

// The state of one session: its generator, its tally, the machine visit
// under way, the free spins left and a bonus line held for the series' end.
struct MathSimulator::Session {
    platform::Random random;
    Tally t;
    std::array<bool, kReels> keeps{};
    Visit visit;
    std::array<uint32_t, kReels * kRows> cell{};
    int64_t poolSpins = 0;
    int64_t freeLeft = 0;
    bool bonusHeld = false;

    Session(const MachineModel& m, uint64_t seed) : random(seed), visit(m, random) {
        for (int c = 0; c < kReels; ++c) keeps[static_cast<size_t>(c)] = m.reels[static_cast<size_t>(c)].KeepsLuckySymbol();
    }
};

namespace {

// The classification: the first class that answers, or kWinClassCount.
int ClassOf(int64_t win, int64_t totalBet, bool fiveRun, bool bonusNow) {
    if (bonusNow) return MathSimulator::kBonus;
    for (const ClassTest& test : kClassTests)
        if (win >= test.factor * totalBet && win > test.floor) return test.wins;
    if (fiveRun) return MathSimulator::kSpecialWin;
    if (win >= 1)
        for (int k = 5; k >= 2; --k)
            if (win >= k * totalBet) return MathSimulator::k5x + (5 - k);
    return MathSimulator::kWinClassCount;
}

}  // namespace

int MathSimulator::DrawWindow(Session& s) const {
    const MachineModel& m = machine_;
    // Ordinary symbols everywhere, two from each 64 random bits...
    for (size_t i = 0; i < s.cell.size(); i += 2) {
        const uint64_t bits = s.random.Bits();
        s.cell[i] = static_cast<uint32_t>(Ordinary(s.random, static_cast<uint32_t>(bits)));
        if (i + 1 < s.cell.size()) s.cell[i + 1] = static_cast<uint32_t>(Ordinary(s.random, static_cast<uint32_t>(bits >> 32)));
    }
    // ...and the lucky symbol where it rests in view.
    int bonusSymbols = 0;
    for (int c = 0; c < kReels; ++c) {
        const int row = s.visit.restRow[static_cast<size_t>(c)];
        if (row >= kRows) continue;
        const int pictures = m.reels[static_cast<size_t>(c)].pictureCount;
        int lucky;
        if (s.keeps[static_cast<size_t>(c)]) {
            int& kept = s.visit.kept[static_cast<size_t>(c)];
            if (Chance(s.random, s.visit.special[static_cast<size_t>(c)])) kept = LuckySymbol(s.random.Range(1, 4), pictures);
            lucky = kept;
        } else {
            lucky = Chance(s.random, s.visit.special[static_cast<size_t>(c)]) ? LuckySymbol(s.random.Range(1, 4), pictures)
                                                                              : -1;
        }
        if (lucky >= 0) s.cell[static_cast<size_t>(kRows * c + row)] = static_cast<uint32_t>(lucky);
        bonusSymbols += lucky == kBonusSymbol;
    }
    return bonusSymbols;
}

void MathSimulator::RollJackpot(Session& s) const {
    // The roll comes when the reels stop, before the lines. The pool has grown
    // a coin a second since the session began or it was last paid, at the
    // pace of a spin that wins nothing.
    const MachineModel& m = machine_;
    ++s.poolSpins;
    if (!Chance(s.random, jackpotChance_)) return;
    const int64_t pool = m.restartMin + std::llround(m.secondsPerSpin * static_cast<double>(s.poolSpins));
    ++s.t.jackpots;
    s.t.jackpotCoins += pool;
    s.t.credited += pool;
    s.poolSpins = 0;
}

MathSimulator::Lines MathSimulator::EvaluateLines(const Session& s, int bonusSymbols) const {
    const auto& cell = s.cell;
    int64_t multipliers = 0;
    uint32_t flags = 0;
    if (bonusSymbols >= 3) {
        LineSymbols symbols{};
        for (const auto& group : groups_)
            for (const auto& at : group.lines) {
                for (int c = 0; c < kReels; ++c) symbols[static_cast<size_t>(c)] = static_cast<int>(cell[at[static_cast<size_t>(c)]]);
                const LineOutcome o = machine_.pays.Evaluate(symbols);
                multipliers += o.multiplier;
                if (o.run.count == 5) flags |= kFiveRun;
                if (o.bonusSymbols >= 3) flags |= kBonusLine;
            }
    } else {
        for (const auto& group : groups_) {
            const uint32_t pair = cell[group.first] * kSymbols + cell[group.second];
            const uint32_t settled = pairs_[pair];
            if (settled == 0) continue;  // the usual case: no line of the group pays
            for (const auto& at : group.lines) {
                uint32_t o = settled;
                if (o & kUnsettled) {
                    o = prefixes_[pair * kSymbols + cell[at[2]]];
                    if (o & kUnsettled) o = endings_[(o & ~kUnsettled) * kSuffixes + cell[at[3]] * kSymbols + cell[at[4]]];
                }
                multipliers += o & kMultiplierBits;
                flags |= o;
            }
        }
    }
    return {multipliers, (flags & kFiveRun) != 0, (flags & kBonusLine) != 0};
}

void MathSimulator::StartFreeSpins(Session& s, bool bonusNow) const {
    int scatters = 0;
    for (uint32_t symbol : s.cell) scatters += symbol == kScatterSymbol;
    ++s.t.scatters[static_cast<size_t>(std::min(scatters, 5))];
    // A bonus line takes over from the series.
    if (scatters < 4 || bonusNow) return;
    s.freeLeft = machine_.FreeSpinsFor(scatters);
    if (s.freeLeft <= 0) return;
    ++s.t.freeSeries;
    s.t.longestSeries = std::max(s.t.longestSeries, s.freeLeft);
}

void MathSimulator::PlayPanel(Session& s, int64_t win) const {
    const MachineModel& m = machine_;
    const double w = static_cast<double>(win);
    if (win >= 1 && m.minForTeasure <= w) {
        ++s.t.treasures;
        // One chest of the board opened: a reward or an empty chest.
        double pick = Pick(s.random, treasureTotal_);
        int64_t paid = 0;
        for (size_t r = 0; r < m.treasureRewards.size(); ++r) {
            const double p = m.treasureRewards[r].probability;
            if (p <= 0) continue;
            pick -= p;
            if (pick <= 0) {
                int& found = s.visit.treasureMultipliers[r];
                found *= 2;
                paid = win * found * 2;
                break;
            }
        }
        s.t.credited += paid;
    } else if (win >= 1 && m.minForWheel <= w) {
        ++s.t.wheels;
        double pick = Pick(s.random, wheelTotal_);
        for (const auto& slice : m.wheelSlices) {
            if (slice.probability <= 0) continue;
            pick -= slice.probability;
            if (pick < 0) {
                if (slice.multiPlexer != 0) s.t.credited += 4 * win;
                break;
            }
        }
    } else if (win >= 1 && m.minForGambling <= w) {
        ++s.t.gambles;
        s.t.credited += win;
    }
}

MathSimulator::Tally MathSimulator::RunSession(uint64_t seed, int64_t index, int64_t spins) const {
    const MachineModel& m = machine_;
    Session s(m, seed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(index + 1));
    Tally& t = s.t;
    const int64_t totalBet = m.TotalBet();
    const int64_t bonusPrize = std::llround(m.bonusRoundValue);
    while (t.spins < spins || s.freeLeft > 0) {
        const bool freeSpin = s.freeLeft > 0;
        ++t.spins;
        t.bet += totalBet;
        if (freeSpin) {
            ++t.freeSpins;
            --s.freeLeft;
        }
        const int bonusSymbols = DrawWindow(s);
        RollJackpot(s);
        const Lines lines = EvaluateLines(s, bonusSymbols);
        const int64_t win = lines.multipliers * m.betPerLine;
        t.lineWins += win;
        if (win > 0) ++t.hits;
        t.multiplierSquares += static_cast<uint64_t>(lines.multipliers * lines.multipliers);
        if (lines.bonusLine) ++t.bonusLines;

        const bool bonusNow = lines.bonusLine && !freeSpin;
        if (lines.bonusLine && freeSpin) s.bonusHeld = true;
        const int shown = ClassOf(win, totalBet, lines.fiveRun, bonusNow);
        if (shown != kWinClassCount) ++t.classes[static_cast<size_t>(shown)];
        if (!freeSpin) StartFreeSpins(s, bonusNow);
        PlayPanel(s, win);

        // A bonus line hands the machine over to its bonus game, which pays its
        // expected prize; play resumes on a fresh machine.
        if ((bonusNow || s.bonusHeld) && s.freeLeft == 0) {
            s.bonusHeld = false;
            ++t.bonusRounds;
            t.bonusCoins += bonusPrize;
            t.credited += bonusPrize;
            s.visit = Visit(m, s.random);
        }
    }
    return t;
}

}  // namespace game
