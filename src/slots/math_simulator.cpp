#include "slots/math_simulator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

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

__extension__ typedef unsigned __int128 Product;

// Lemire's multiply-and-reject: x times a span (up to 2^64) is a whole
// number of spans plus a remainder; the whole part is uniform over the span
// once the few x whose remainder falls below 2^64 mod span are drawn again.
constexpr uint64_t RejectBelow(uint64_t span) { return (0 - span) % span; }

// All bits set for true, none for false: for selecting without a branch.
constexpr uint8_t Mask(bool b) { return static_cast<uint8_t>(0 - static_cast<unsigned>(b)); }

// The window and the jackpot roll from one 64-bit draw x: a number uniform
// over 1001 x 729^5 (9^15 windows, below 2^58), read in mixed radix as the
// roll (0 to 1000) and each reel's three ordinary symbols (a digit in base
// 729, three in base 9). Digit by digit, x times 1001 splits into the roll and
// a remainder, the remainder times 729 into reel 0's symbols and the next
// remainder, and so on; the remainder before reel c is simply x times
// 1001 x 729^c modulo 2^64, so every reel is read from x on its own rather
// than one after the other. The last remainder is x times the whole span
// modulo 2^64, the one the rejection tests (a draw in a hundred or so is
// made again).
constexpr int kWindowCells = kReels * kRows;
constexpr uint64_t kReelWindows = kNormalSymbols * kNormalSymbols * kNormalSymbols;
constexpr std::array<uint64_t, kReels + 1> WindowFactors() {
    std::array<uint64_t, kReels + 1> factors{};
    uint64_t f = MachineModel::kJackpotRolls;
    for (uint64_t& factor : factors) {
        factor = f;
        f *= kReelWindows;  // modulo 2^64
    }
    return factors;
}
constexpr std::array<uint64_t, kReels + 1> kWindowFactors = WindowFactors();
constexpr uint64_t kWindowReject = RejectBelow(kWindowFactors[kReels]);
static_assert(kWindowFactors[kReels] < (uint64_t{1} << 58), "the window's span fits 64 bits");
static_assert(kRows == 3, "a reel's window is one digit in base 9^3");

// A reel's three symbols by their digit in base 729, top row in the low byte.
constexpr std::array<uint32_t, kReelWindows> ReelWindows() {
    std::array<uint32_t, kReelWindows> windows{};
    for (uint32_t d = 0; d < kReelWindows; ++d) windows[d] = d % 9 | (d / 9 % 9) << 8 | (d / 81) << 16;
    return windows;
}
constexpr std::array<uint32_t, kReelWindows> kReelWindowSymbols = ReelWindows();

/// Cells 3 x reel + row, and one spare that each reel's four-byte write may touch.
using Window = std::array<uint8_t, kWindowCells + 1>;

uint64_t DrawWindow(platform::Random& random, Window& cell) {
    uint64_t x = random.Bits();
    while (x * kWindowFactors[kReels] < kWindowReject) x = random.Bits();
    for (size_t c = 0; c < kReels; ++c) {
        const auto digit = static_cast<uint64_t>((Product{x * kWindowFactors[c]} * kReelWindows) >> 64);
        std::memcpy(&cell[kRows * c], &kReelWindowSymbols[digit], sizeof(uint32_t));
    }
    return static_cast<uint64_t>((Product{x} * MachineModel::kJackpotRolls) >> 64);
}

// A lucky symbol's draw from one 64-bit number: uniform over 3 x 2^53, its top
// part (0 to 2) the special symbol and its 53 low bits the roll that turns the
// symbol special below the reel's threshold, which is its chance x 2^53.
constexpr uint64_t kLuckySpan = uint64_t{3} << 53;
constexpr uint64_t kLuckyReject = RejectBelow(kLuckySpan);
constexpr uint64_t kLuckyRollMask = (uint64_t{1} << 53) - 1;

// The first whole win of one coin or more that a panel's threshold lets in
// (the largest win for a threshold that none reaches).
int64_t FirstWinReaching(float threshold) {
    const double from = std::ceil(static_cast<double>(threshold));
    if (!(from < 0x1.0p62)) return std::numeric_limits<int64_t>::max();
    return std::max<int64_t>(1, static_cast<int64_t>(from));
}

double Pick(platform::Random& random, double total) { return static_cast<double>(random.Bits() >> 11) * 0x1.0p-53 * total; }

}  // namespace

// One machine visit: the reels' lucky rows, the symbols the kept lucky
// symbols show, and the treasure pick's multipliers, which double for good
// each time they are found.
struct MathSimulator::Visit {
    /// A reel whose lucky symbol rests in view: its cell, the roll below which
    /// the symbol turns special (its chance x 2^53, exactly), the three special
    /// symbols a success shows, whether it keeps its symbol from spin to spin
    /// and, if so, the symbol it keeps.
    struct Lucky {
        uint32_t cell;
        uint64_t threshold;
        std::array<uint8_t, 3> specials;
        uint8_t keeps;  // all bits set when it keeps
        uint8_t kept;
    };
    std::array<Lucky, kReels> lucky{};
    int inView = 0;
    std::vector<int> treasureMultipliers;

    Visit(const MachineModel& m, platform::Random& random) {
        for (int c = 0; c < kReels; ++c) {
            const ReelModel& reel = m.reels[static_cast<size_t>(c)];
            const int luckyRow = random.Range(0, reel.Rows());
            const int kept = random.Range(0, kNormalSymbols);
            const int row = reel.RestRow(luckyRow);
            if (row >= kRows) continue;
            Lucky& l = lucky[static_cast<size_t>(inView++)];
            l.cell = static_cast<uint32_t>(kRows * c + row);
            // p x 2^53 is exact; a 53-bit roll r has r x 2^-53 < p exactly when r < ceil(p x 2^53).
            l.threshold = static_cast<uint64_t>(std::ceil(std::clamp(reel.SpecialChance(luckyRow), 0.0, 1.0) * 0x1.0p53));
            for (int b = 0; b < 3; ++b) l.specials[static_cast<size_t>(b)] = static_cast<uint8_t>(LuckySymbol(b + 1, reel.pictureCount));
            l.keeps = Mask(reel.KeepsLuckySymbol());
            l.kept = static_cast<uint8_t>(kept);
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

MathSimulator::MathSimulator(const MachineModel& machine) : machine_(machine) {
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
    std::vector<uint32_t> pairs(static_cast<size_t>(Power12(2)), 0);
    std::vector<bool> pairSettled(pairs.size(), true);
    for (uint32_t p = 0; p < prefixes_.size(); ++p) {
        for (uint32_t k = 0; k < kSuffixes; ++k) ending[k] = outcome(p * kSuffixes + k);
        const uint32_t pair = p / kSymbols;
        const bool settled = std::all_of(ending.begin(), ending.end(), [&](uint32_t o) { return o == ending[0]; });
        if (p % kSymbols == 0) pairs[pair] = ending[0];
        pairSettled[pair] = pairSettled[pair] && settled && ending[0] == pairs[pair];
        if (settled) {
            prefixes_[p] = ending[0];
        } else {
            prefixes_[p] = kUnsettled | static_cast<uint32_t>(endings_.size() / kSuffixes);
            endings_.insert(endings_.end(), ending.begin(), ending.end());
        }
    }
    for (size_t pair = 0; pair < pairs.size(); ++pair) pairMayPay_.push_back(!pairSettled[pair] || pairs[pair] != 0);
    // A settled prefix reads its ending here without a branch; the value is not used.
    endings_.push_back(0);
    // The lines grouped by their rows on reels 0 and 1, which they share.
    std::vector<std::vector<std::array<uint8_t, 3>>> tails;
    for (const auto& line : machine_.lines) {
        std::array<uint8_t, kReels> at{};
        for (int c = 0; c < kReels; ++c) at[static_cast<size_t>(c)] = static_cast<uint8_t>(kRows * c + line[static_cast<size_t>(c)]);
        lines_.push_back(at);
        auto group = std::find_if(groups_.begin(), groups_.end(),
                                  [&](const LineGroup& g) { return g.first == at[0] && g.second == at[1]; });
        if (group == groups_.end()) {
            group = groups_.insert(groups_.end(), LineGroup{at[0], at[1], 0, 0});
            tails.emplace_back();
        }
        tails[static_cast<size_t>(group - groups_.begin())].push_back({at[2], at[3], at[4]});
    }
    for (size_t g = 0; g < groups_.size(); ++g) {
        groups_[g].begin = static_cast<uint32_t>(tails_.size());
        tails_.insert(tails_.end(), tails[g].begin(), tails[g].end());
        groups_[g].end = static_cast<uint32_t>(tails_.size());
    }
}

// One session: what it carries from spin to spin (the generator, the tally,
// the machine visit, the free spins left, a bonus line held for the series'
// end) and the steps of a spin, in the order the game plays them.
struct MathSimulator::Session {
    const MathSimulator& sim;
    const MachineModel& m;
    platform::Random random;
    Tally t;
    const int64_t totalBet;
    const uint64_t jackpotWins;
    double wheelTotal = 0, treasureTotal = 0;
    // The first wins that reach the rarer win classes and the panels.
    int64_t bigWinFrom = std::numeric_limits<int64_t>::max();
    const int64_t gambleFrom, wheelOrTreasureFrom;
    const uint32_t spareEnding;
    const int64_t bonusPrize;
    // Win classes by their index, and one more slot for a spin of none.
    std::array<int64_t, kWinClassCount + 1> classes{};
    Visit visit;
    int64_t poolSpins = 0;
    int64_t freeLeft = 0;
    bool bonusHeld = false;
    Window cell{};

    Session(const MathSimulator& simulator, uint64_t seed)
        : sim(simulator), m(simulator.machine_), random(seed), totalBet(m.TotalBet()),
          jackpotWins(static_cast<uint64_t>(m.JackpotWinningRolls())), gambleFrom(FirstWinReaching(m.minForGambling)),
          wheelOrTreasureFrom(std::min(FirstWinReaching(m.minForWheel), FirstWinReaching(m.minForTeasure))),
          spareEnding(static_cast<uint32_t>(simulator.endings_.size() - 1)), bonusPrize(std::llround(m.bonusRoundValue)),
          visit(m, random) {
        for (const auto& s : m.wheelSlices)
            if (s.probability > 0) wheelTotal += s.probability;
        int treasureAvailable = 0;
        treasureTotal = std::max(0, m.treasureChests - 1);
        for (const auto& r : m.treasureRewards)
            if (r.probability > 0) {
                ++treasureAvailable;
                treasureTotal += r.probability;
            }
        treasureTotal -= std::min<double>(treasureAvailable, std::max(0, m.treasureChests - 1));
        for (const ClassTest& test : kClassTests) bigWinFrom = std::min(bigWinFrom, std::max(test.factor * totalBet, test.floor + 1));
    }

    void PlaySpin() {
        const bool freeSpin = freeLeft > 0;
        ++t.spins;
        t.bet += totalBet;
        if (freeSpin) {
            ++t.freeSpins;
            --freeLeft;
        }
        // The window: ordinary symbols everywhere, and the jackpot roll...
        const uint64_t jackpotRoll = DrawWindow(random, cell);
        int bonusSymbols = 0, scatters = 0;
        DrawLuckySymbols(bonusSymbols, scatters);
        RollJackpot(jackpotRoll);
        uint32_t flags = 0;
        const int64_t multipliers = ReadLines(bonusSymbols, flags);
        const bool fiveRun = flags & kFiveRun, bonusLine = flags & kBonusLine;
        const int64_t win = multipliers * m.betPerLine;
        t.lineWins += win;
        t.hits += win > 0;
        t.multiplierSquares += static_cast<uint64_t>(multipliers * multipliers);
        t.bonusLines += bonusLine;

        const bool bonusNow = bonusLine && !freeSpin;
        if (bonusLine && freeSpin) bonusHeld = true;
        ++classes[static_cast<size_t>(ClassOf(win, fiveRun, bonusNow))];
        if (!freeSpin) StartFreeSpins(scatters, bonusNow);
        PlayPanel(win);
        // A bonus line hands the machine over to its bonus game; play resumes on a fresh machine.
        if ((bonusNow || bonusHeld) && freeLeft == 0) PlayBonusRound();
    }

    /// The lucky symbols where they rest in view: a kept symbol shows what it
    /// keeps, which a success replaces; another shows a success only.
    void DrawLuckySymbols(int& bonusSymbols, int& scatters) {
        for (int i = 0; i < visit.inView; ++i) {
            Visit::Lucky& l = visit.lucky[static_cast<size_t>(i)];
            Product drawn = Product{random.Bits()} * kLuckySpan;
            while (static_cast<uint64_t>(drawn) < kLuckyReject) drawn = Product{random.Bits()} * kLuckySpan;
            const uint64_t draw = static_cast<uint64_t>(drawn >> 64);
            const uint8_t special = l.specials[static_cast<size_t>(draw >> 53)];
            // Selected by masks: a success is as likely as not, so a branch would guess wrong half the time.
            const uint8_t success = Mask((draw & kLuckyRollMask) < l.threshold);
            l.kept = static_cast<uint8_t>((special & success) | (l.kept & ~success));
            const uint8_t fresh = static_cast<uint8_t>((special & success) | (cell[l.cell] & ~success));
            const uint8_t shown = static_cast<uint8_t>((l.kept & l.keeps) | (fresh & ~l.keeps));
            cell[l.cell] = shown;
            bonusSymbols += shown == kBonusSymbol;
            scatters += shown == kScatterSymbol;
        }
    }

    /// The jackpot roll comes when the reels stop, before the lines. The pool
    /// has grown a coin a second since the session began or it was last paid,
    /// at the pace of a spin that wins nothing.
    void RollJackpot(uint64_t roll) {
        ++poolSpins;
        if (roll >= jackpotWins) return;
        const int64_t pool = m.restartMin + std::llround(m.secondsPerSpin * static_cast<double>(poolSpins));
        ++t.jackpots;
        t.jackpotCoins += pool;
        t.credited += pool;
        poolSpins = 0;
    }

    /// The summed multiplier of the lines in play; `flags` gathers a five-run and a bonus line.
    int64_t ReadLines(int bonusSymbols, uint32_t& flags) const {
        int64_t multipliers = 0;
        if (bonusSymbols >= 3) {
            LineSymbols symbols{};
            for (const auto& at : sim.lines_) {
                for (int c = 0; c < kReels; ++c) symbols[static_cast<size_t>(c)] = static_cast<int>(cell[at[static_cast<size_t>(c)]]);
                const LineOutcome o = m.pays.Evaluate(symbols);
                multipliers += o.multiplier;
                if (o.run.count == 5) flags |= kFiveRun;
                if (o.bonusSymbols >= 3) flags |= kBonusLine;
            }
            return multipliers;
        }
        // The groups whose first two symbols may pay, found without a branch...
        std::array<uint32_t, kMaxGroups> pair{};
        uint32_t due = 0;
        for (size_t g = 0; g < sim.groups_.size(); ++g) {
            pair[g] = cell[sim.groups_[g].first] * kSymbols + cell[sim.groups_[g].second];
            due |= uint32_t{sim.pairMayPay_[pair[g]]} << g;
        }
        // ...then each of their lines by its first three symbols and, where
        // those do not settle it, its last two.
        for (; due != 0; due &= due - 1) {
            const LineGroup& group = sim.groups_[static_cast<size_t>(std::countr_zero(due))];
            const uint32_t prefix = pair[static_cast<size_t>(std::countr_zero(due))] * kSymbols;
            for (uint32_t l = group.begin; l < group.end; ++l) {
                const std::array<uint8_t, 3>& at = sim.tails_[l];
                // The ending read by masks: a settled line reads the spare last entry.
                const uint32_t o = sim.prefixes_[prefix + cell[at[0]]];
                const uint32_t unsettled = 0 - (o >> 31);
                const uint32_t ending = (((o & ~kUnsettled) * kSuffixes + cell[at[1]] * kSymbols + cell[at[2]]) & unsettled) |
                                        (spareEnding & ~unsettled);
                const uint32_t outcome = (sim.endings_[ending] & unsettled) | (o & ~unsettled);
                multipliers += outcome & kMultiplierBits;
                flags |= outcome;
            }
        }
        return multipliers;
    }

    /// The classification: the first class that answers, kWinClassCount for none.
    int ClassOf(int64_t win, bool fiveRun, bool bonusNow) const {
        if (!bonusNow && !fiveRun && win < bigWinFrom) {
            // The usual spin: at most a multiple of the bet, counted without a branch.
            // Two to five times the bet count down from k2x to k5x, none stays kWinClassCount.
            static_assert(k2x + 1 == kWinClassCount && k5x + 3 == k2x, "the multiple classes end the order");
            const int multiples = (win >= 1) * ((win >= 2 * totalBet) + (win >= 3 * totalBet) + (win >= 4 * totalBet) + (win >= 5 * totalBet));
            return kWinClassCount - multiples;
        }
        if (bonusNow) return kBonus;
        for (const ClassTest& test : kClassTests)
            if (win >= test.factor * totalBet && win > test.floor) return test.wins;
        if (fiveRun) return kSpecialWin;
        if (win >= 1)
            for (int k = 5; k >= 2; --k)
                if (win >= k * totalBet) return k5x + (5 - k);
        return kWinClassCount;
    }

    /// Scatters outside free spins; four or more start a series, unless a bonus line takes over.
    void StartFreeSpins(int scatters, bool bonusNow) {
        ++t.scatters[static_cast<size_t>(std::min(scatters, 5))];
        if (scatters < 4 || bonusNow) return;
        freeLeft = m.FreeSpinsFor(scatters);
        if (freeLeft <= 0) return;
        ++t.freeSeries;
        t.longestSeries = std::max(t.longestSeries, freeLeft);
    }

    /// The win panel the policy plays.
    void PlayPanel(int64_t win) {
        const double w = static_cast<double>(win);
        if (win < wheelOrTreasureFrom) {
            // The usual panel, or none, without a branch.
            const bool gamble = win >= gambleFrom;
            t.gambles += gamble;
            t.credited += gamble ? win : 0;
        } else if (win >= 1 && m.minForTeasure <= w) {
            ++t.treasures;
            // One chest of the board opened: a reward or an empty chest.
            double pick = Pick(random, treasureTotal);
            int64_t paid = 0;
            for (size_t r = 0; r < m.treasureRewards.size(); ++r) {
                const double p = m.treasureRewards[r].probability;
                if (p <= 0) continue;
                pick -= p;
                if (pick <= 0) {
                    int& found = visit.treasureMultipliers[r];
                    found *= 2;
                    paid = win * found * 2;
                    break;
                }
            }
            t.credited += paid;
        } else if (win >= 1 && m.minForWheel <= w) {
            ++t.wheels;
            double pick = Pick(random, wheelTotal);
            for (const auto& s : m.wheelSlices) {
                if (s.probability <= 0) continue;
                pick -= s.probability;
                if (pick < 0) {
                    if (s.multiPlexer != 0) t.credited += 4 * win;
                    break;
                }
            }
        } else if (win >= 1 && m.minForGambling <= w) {
            ++t.gambles;
            t.credited += win;
        }
    }

    /// The bonus round pays its expected prize; play resumes on a fresh machine.
    void PlayBonusRound() {
        bonusHeld = false;
        ++t.bonusRounds;
        t.bonusCoins += bonusPrize;
        t.credited += bonusPrize;
        visit = Visit(m, random);
    }
};

MathSimulator::Tally MathSimulator::RunSession(uint64_t seed, int64_t index, int64_t spins) const {
    Session session(*this, seed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(index + 1));
    while (session.t.spins < spins || session.freeLeft > 0) session.PlaySpin();
    std::copy_n(session.classes.begin(), kWinClassCount, session.t.classes.begin());
    return session.t;
}

}  // namespace game
