#include "slots/pay_sheet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "slots/symbol_draw.h"

namespace game {

namespace {

constexpr int kReels = MachineModel::kReels;
constexpr int kRows = MachineModel::kWindowRows;
// A layout: per reel 0 (no special symbol in view) or 1 + the row of its special symbol.
constexpr int kLayouts = 1024;  // 4^5
constexpr int kSymbols = 12;

int Digit(int layout, int reel) { return (layout >> (2 * reel)) & 3; }

using CellDist = std::array<double, kSymbols>;

CellDist UniformNormal() {
    CellDist d{};
    for (int s = 0; s < kNormalSymbols; ++s) d[static_cast<size_t>(s)] = 1.0 / kNormalSymbols;
    return d;
}

CellDist SpecialOf(const ReelModel& reel) {
    CellDist d{};
    const auto shares = reel.SpecialShares();
    for (int i = 0; i < 3; ++i) d[static_cast<size_t>(kWildSymbol + i)] = shares[static_cast<size_t>(i)];
    return d;
}

// What one layout contributes, all as expectations given the layout.
struct LayoutFigures {
    double lineMultiplier = 0;      // sum over the lines of the expected multiplier
    double treasureMultiplier = 0;  // of which lines that reach the treasure pick alone
    double bonusLine = 0;
    double hit = 0;
    std::array<double, 6> scatters{};
    std::array<std::array<double, 5>, 10> contributions{};

    void AddScaled(const LayoutFigures& o, double w) {
        lineMultiplier += w * o.lineMultiplier;
        treasureMultiplier += w * o.treasureMultiplier;
        bonusLine += w * o.bonusLine;
        hit += w * o.hit;
        for (size_t i = 0; i < scatters.size(); ++i) scatters[i] += w * o.scatters[i];
        for (size_t s = 0; s < contributions.size(); ++s)
            for (size_t m = 0; m < 5; ++m) contributions[s][m] += w * o.contributions[s][m];
    }
};

// Expected multiplier of one line whose cells have these distributions, by
// symbol and run length, following the line evaluation case by case.
void AddLine(const std::array<const CellDist*, kReels>& cells, const MachineModel& machine, LayoutFigures& out) {
    const LinePayTable& pays = machine.pays;
    auto add = [&](int symbol, int length, double chance, int multiplier) {
        if (multiplier == 0 || chance == 0) return;
        const double value = chance * multiplier;
        out.contributions[static_cast<size_t>(symbol)][static_cast<size_t>(length - 1)] += value;
        out.lineMultiplier += value;
        if (static_cast<double>(multiplier) * machine.betPerLine >= machine.minForTeasure) out.treasureMultiplier += value;
    };
    auto wild = [&](int c) { return (*cells[static_cast<size_t>(c)])[kWildSymbol]; };
    // Wild lines: exactly k leading wilds, k >= 2.
    double prefix = 1;
    for (int k = 0; k <= kReels; ++k) {
        const double exactly = prefix * (k < kReels ? 1 - wild(k) : 1);
        if (k >= 2) add(kWildSymbol, k, exactly, pays.WildMultiplier(k));
        if (k < kReels) prefix *= wild(k);
    }
    // One leading wild followed by a scatter or bonus symbol: a run of one with no symbol (item1).
    const CellDist& second = *cells[1];
    add(0, 1, wild(0) * (second[kScatterSymbol] + second[kBonusSymbol]), pays.RunMultiplier(-1, 1));
    // Ordinary runs fixed by the first ordinary symbol, at reel 0 (no leading
    // wild) or reel 1 (one leading wild); wilds and that symbol continue them.
    for (int start = 0; start < 2; ++start) {
        const double lead = start == 0 ? 1.0 : wild(0);
        for (int s = 0; s < kNormalSymbols; ++s) {
            double run = lead * (*cells[static_cast<size_t>(start)])[static_cast<size_t>(s)];
            for (int m = start + 1; m <= kReels && run > 0; ++m) {
                const double goOn = m < kReels ? wild(m) + (*cells[static_cast<size_t>(m)])[static_cast<size_t>(s)] : 0;
                add(s, m, run * (m < kReels ? 1 - goOn : 1), pays.RunMultiplier(s, m));
                run *= goOn;
            }
        }
    }
}

// Whether every line's win is settled by its first three cells: every symbol
// pays runs of three to five and none of one, and the wild table pays three to
// five. Then a spin's hit chance only needs reels 0 to 2.
struct HitRules {
    bool exact = false;
    std::array<bool, kNormalSymbols> paysTwo{};
    bool wildPaysTwo = false;
};

HitRules RulesOf(const LinePayTable& pays) {
    HitRules rules;
    rules.exact = pays.RunMultiplier(-1, 1) <= 0;
    for (int s = 0; s < kNormalSymbols; ++s) {
        rules.exact = rules.exact && pays.RunMultiplier(s, 1) <= 0;
        for (int m = 3; m <= 5; ++m) rules.exact = rules.exact && pays.RunMultiplier(s, m) > 0;
        rules.paysTwo[static_cast<size_t>(s)] = pays.RunMultiplier(s, 2) > 0;
    }
    for (int m = 3; m <= 5; ++m) rules.exact = rules.exact && pays.WildMultiplier(m) > 0;
    rules.wildPaysTwo = pays.WildMultiplier(2) > 0;
    return rules;
}

// The hit chance for one layout of reels 0 to 2, given which special cells
// are wild. Cells of reels 0 and 1 that show ordinary symbols are enumerated
// by which of them are equal and whether their symbols pay runs of two (the
// only things a line's fate depends on); reel 2 then needs, in each row, one
// of the symbols the lines through that row still wait for.
class HitCounter {
public:
    HitCounter(const MachineModel& machine, const HitRules& rules) : machine_(machine), rules_(rules) {
        for (int s = 0; s < kNormalSymbols; ++s) ++classSize_[rules.paysTwo[static_cast<size_t>(s)] ? 1 : 0];
    }

    // cell value: -1 wild, -2 scatter or bonus, >= 0 an ordinary label; rows of reel 2 likewise, or -3 ordinary.
    double NoHit(std::array<int, 6> firstTwo, const std::array<int, 3>& third) {
        cells_ = firstTwo;
        third_ = third;
        noHit_ = 0;
        labels_ = 0;
        used_ = {0, 0};
        Fill(0, 1.0);
        return noHit_;
    }

private:
    void Fill(int i, double weight) {
        if (i == 6) {
            noHit_ += weight * NoHitGiven();
            return;
        }
        if (cells_[static_cast<size_t>(i)] != kOpen) {
            Fill(i + 1, weight);
            return;
        }
        for (int l = 0; l < labels_; ++l) {
            cells_[static_cast<size_t>(i)] = l;
            Fill(i + 1, weight / kNormalSymbols);
        }
        for (int h = 0; h < 2; ++h) {
            const int left = classSize_[h] - used_[h];
            if (left <= 0) continue;
            labelClass_[static_cast<size_t>(labels_)] = h;
            cells_[static_cast<size_t>(i)] = labels_++;
            ++used_[h];
            Fill(i + 1, weight * left / kNormalSymbols);
            --used_[h];
            --labels_;
        }
        cells_[static_cast<size_t>(i)] = kOpen;
    }

    double NoHitGiven() const {
        // Per row of reel 2: the labels a line waits for, and whether a wild completes one.
        std::array<uint32_t, 3> waits{};
        std::array<bool, 3> wildWins{};
        for (const auto& line : machine_.lines) {
            const int a = cells_[static_cast<size_t>(line[0])];
            const int b = cells_[static_cast<size_t>(3 + line[1])];
            const size_t r = static_cast<size_t>(line[2]);
            if (a == kWild && b == kWild) {
                if (rules_.wildPaysTwo) return 0;
                wildWins[r] = true;  // a third wild makes a paying wild line
                continue;
            }
            int label = -1;
            if (a >= 0 && (b == kWild || b == a)) label = a;
            if (a == kWild && b >= 0) label = b;
            if (label < 0) continue;  // the run has ended short of paying
            if (labelClass_[static_cast<size_t>(label)] == 1) return 0;  // a paying run of two
            waits[r] |= 1u << label;
            wildWins[r] = true;
        }
        double noHit = 1;
        for (size_t r = 0; r < 3; ++r) {
            const int cell = third_[r];
            if (cell == kWild) {
                if (wildWins[r]) return 0;
            } else if (cell == kOrdinary) {
                noHit *= 1.0 - static_cast<double>(std::popcount(waits[r])) / kNormalSymbols;
            }
        }
        return noHit;
    }

public:
    static constexpr int kWild = -1, kBlocker = -2, kOrdinary = -3, kOpen = -4;

private:
    const MachineModel& machine_;
    const HitRules& rules_;
    std::array<int, 2> classSize_{};
    std::array<int, 6> cells_{};
    std::array<int, 3> third_{};
    std::array<int, 9> labelClass_{};
    std::array<int, 2> used_{};
    int labels_ = 0;
    double noHit_ = 0;
};

// Hit chance of every layout of reels 0 to 2 (indexed by their three digits),
// with the special symbols of each reel drawn from `special`.
std::array<double, 64> HitTable(const MachineModel& machine, const std::array<CellDist, kReels>& special) {
    std::array<double, 64> table{};
    const HitRules rules = RulesOf(machine.pays);
    if (!rules.exact) {
        table.fill(std::numeric_limits<double>::quiet_NaN());
        return table;
    }
    HitCounter counter(machine, rules);
    for (int layout = 0; layout < 64; ++layout) {
        // Special cells: wild or not, each with its reel's wild share.
        std::vector<int> specials;
        for (int c = 0; c < 3; ++c)
            if (Digit(layout, c) != 0) specials.push_back(c);
        double noHit = 0;
        for (int mask = 0; mask < (1 << specials.size()); ++mask) {
            double w = 1;
            std::array<int, 6> firstTwo;
            firstTwo.fill(HitCounter::kOpen);
            std::array<int, 3> third;
            third.fill(HitCounter::kOrdinary);
            for (size_t k = 0; k < specials.size(); ++k) {
                const int c = specials[k];
                const double wildShare = special[static_cast<size_t>(c)][kWildSymbol];
                const bool isWild = (mask >> k) & 1;
                w *= isWild ? wildShare : 1 - wildShare;
                const int value = isWild ? HitCounter::kWild : HitCounter::kBlocker;
                const int row = Digit(layout, c) - 1;
                if (c < 2)
                    firstTwo[static_cast<size_t>(3 * c + row)] = value;
                else
                    third[static_cast<size_t>(row)] = value;
            }
            if (w > 0) noHit += w * counter.NoHit(firstTwo, third);
        }
        table[static_cast<size_t>(layout)] = 1 - noHit;
    }
    return table;
}

LayoutFigures FiguresOf(const MachineModel& machine, int layout, double hit, const std::array<CellDist, kReels>& special) {
    LayoutFigures f;
    f.hit = hit;
    const CellDist uniform = UniformNormal();
    for (const auto& line : machine.lines) {
        std::array<const CellDist*, kReels> cells;
        for (int c = 0; c < kReels; ++c)
            cells[static_cast<size_t>(c)] = Digit(layout, c) == line[static_cast<size_t>(c)] + 1
                                                ? &special[static_cast<size_t>(c)]
                                                : &uniform;
        AddLine(cells, machine, f);
    }
    // Scatters: one per reel at most, on the special cells.
    f.scatters = {1, 0, 0, 0, 0, 0};
    std::vector<int> specials;
    for (int c = 0; c < kReels; ++c) {
        if (Digit(layout, c) == 0) continue;
        specials.push_back(c);
        const double s = special[static_cast<size_t>(c)][kScatterSymbol];
        for (int j = kReels; j >= 0; --j)
            f.scatters[static_cast<size_t>(j)] =
                f.scatters[static_cast<size_t>(j)] * (1 - s) + (j > 0 ? f.scatters[static_cast<size_t>(j - 1)] * s : 0);
    }
    // Bonus line: an active line through three or more bonus symbols.
    for (int mask = 0; mask < (1 << specials.size()); ++mask) {
        double w = 1;
        for (size_t k = 0; k < specials.size(); ++k) {
            const double b = special[static_cast<size_t>(specials[k])][kBonusSymbol];
            w *= ((mask >> k) & 1) ? b : 1 - b;
        }
        if (w == 0) continue;
        for (const auto& line : machine.lines) {
            int onLine = 0;
            for (size_t k = 0; k < specials.size(); ++k) {
                const int c = specials[k];
                if (((mask >> k) & 1) && line[static_cast<size_t>(c)] + 1 == Digit(layout, c)) ++onLine;
            }
            if (onLine >= 3) {
                f.bonusLine += w;
                break;
            }
        }
    }
    return f;
}

// The reels that keep their lucky symbol from spin to spin, and what they
// show: a visit's state is, for each of them, 0 (an ordinary symbol) or 1 + the
// special symbol (wild, scatter, bonus) its lucky symbol last turned into.
class KeptSymbols {
public:
    explicit KeptSymbols(const MachineModel& machine) : machine_(machine) {
        for (int c = 0; c < kReels; ++c)
            if (machine.reels[static_cast<size_t>(c)].KeepsLuckySymbol()) reels_.push_back(c);
        for (size_t k = 0; k < reels_.size(); ++k) {
            states_ *= 4;
            types_ *= 3;
        }
    }
    int States() const { return states_; }
    /// Assignments of a special symbol to every keeping reel.
    int Types() const { return types_; }
    const std::vector<int>& Reels() const { return reels_; }

    /// The special symbols' distributions when the keeping reels show the
    /// specials of `type` and the others their mixture.
    std::array<CellDist, kReels> Specials(int type) const {
        std::array<CellDist, kReels> special;
        for (int c = 0; c < kReels; ++c) special[static_cast<size_t>(c)] = SpecialOf(machine_.reels[static_cast<size_t>(c)]);
        for (int reel : reels_) {
            CellDist pure{};
            pure[static_cast<size_t>(kWildSymbol + type % 3)] = 1;
            special[static_cast<size_t>(reel)] = pure;
            type /= 3;
        }
        return special;
    }

    /// Chance of going from state `from` to `to` in one spin of a visit with
    /// these lucky rows: each kept symbol that is in view turns special with
    /// its rolls' chance, by the reel's shares, and else stays.
    double Transition(const std::array<int, kReels>& luckyRows, int from, int to) const {
        double p = 1;
        for (int reel : reels_) {
            const int a = from % 4, b = to % 4;
            from /= 4;
            to /= 4;
            const ReelModel& r = machine_.reels[static_cast<size_t>(reel)];
            const int L = luckyRows[static_cast<size_t>(reel)];
            if (r.RestRow(L) >= kRows) {
                // Out of view: what it shows makes no difference; it stays ordinary.
                p *= a == b ? 1 : 0;
                continue;
            }
            const double q = r.SpecialChance(L);
            p *= (a == b ? 1 - q : 0) + (b > 0 ? q * r.SpecialShares()[static_cast<size_t>(b - 1)] : 0);
        }
        return p;
    }

    /// Where the visit ends up: every kept symbol in view special (by its
    /// shares) once its chance is above zero.
    double Endless(const std::array<int, kReels>& luckyRows, int state) const {
        double p = 1;
        for (int reel : reels_) {
            const int a = state % 4;
            state /= 4;
            const ReelModel& r = machine_.reels[static_cast<size_t>(reel)];
            const int L = luckyRows[static_cast<size_t>(reel)];
            if (r.RestRow(L) >= kRows || r.SpecialChance(L) <= 0)
                p *= a == 0 ? 1 : 0;
            else
                p *= a == 0 ? 0 : r.SpecialShares()[static_cast<size_t>(a - 1)];
        }
        return p;
    }

    /// The figures of one spin in `state` of a visit with these lucky rows:
    /// the other reels show a special symbol with their rolls' chance.
    LayoutFigures Spin(const std::array<int, kReels>& luckyRows, int state,
                       const std::vector<std::vector<LayoutFigures>>& byType) const {
        int type = 0, layout = 0;
        for (size_t k = 0, scale = 1; k < reels_.size(); ++k, scale *= 3) {
            const int reel = reels_[k];
            const int shown = state % 4;
            state /= 4;
            const int rest = machine_.reels[static_cast<size_t>(reel)].RestRow(luckyRows[static_cast<size_t>(reel)]);
            if (shown == 0 || rest >= kRows) continue;
            type += (shown - 1) * static_cast<int>(scale);
            layout |= (rest + 1) << (2 * reel);
        }
        std::vector<int> others;
        for (int c = 0; c < kReels; ++c) {
            const ReelModel& r = machine_.reels[static_cast<size_t>(c)];
            if (!r.KeepsLuckySymbol() && r.RestRow(luckyRows[static_cast<size_t>(c)]) < kRows) others.push_back(c);
        }
        LayoutFigures f;
        for (int mask = 0; mask < (1 << others.size()); ++mask) {
            double w = 1;
            int at = layout;
            for (size_t k = 0; k < others.size(); ++k) {
                const int c = others[k];
                const ReelModel& r = machine_.reels[static_cast<size_t>(c)];
                const int L = luckyRows[static_cast<size_t>(c)];
                const double q = r.SpecialChance(L);
                if ((mask >> k) & 1) {
                    w *= q;
                    at |= (r.RestRow(L) + 1) << (2 * c);
                } else {
                    w *= 1 - q;
                }
            }
            if (w != 0) f.AddScaled(byType[static_cast<size_t>(type)][static_cast<size_t>(at)], w);
        }
        return f;
    }

private:
    const MachineModel& machine_;
    std::vector<int> reels_;
    int states_ = 1;
    int types_ = 1;
};

double PrizeValue(const std::vector<MachineModel::Prize>& prizes, double free, const std::function<double(int)>& pays) {
    double total = free;
    for (const auto& p : prizes)
        if (p.probability > 0) total += p.probability;
    if (total <= 0) return 0;
    double value = 0;
    for (const auto& p : prizes)
        if (p.probability > 0) value += p.probability / total * pays(p.multiPlexer);
    return value;
}

// Every layout's figures, for every choice of the kept symbols' specials.
std::vector<std::vector<LayoutFigures>> FiguresByType(const MachineModel& machine, const KeptSymbols& kept) {
    std::vector<std::vector<LayoutFigures>> byType(static_cast<size_t>(kept.Types()),
                                                   std::vector<LayoutFigures>(kLayouts));
    for (int type = 0; type < kept.Types(); ++type) {
        const auto special = kept.Specials(type);
        const std::array<double, 64> hits = HitTable(machine, special);
        for (int layout = 0; layout < kLayouts; ++layout)
            byType[static_cast<size_t>(type)][static_cast<size_t>(layout)] =
                FiguresOf(machine, layout, hits[static_cast<size_t>(layout & 63)], special);
    }
    return byType;
}

std::array<int, kReels> LuckyRowsOf(int rows) {
    std::array<int, kReels> luckyRows;
    for (int c = 0; c < kReels; ++c) luckyRows[static_cast<size_t>(c)] = Digit(rows, c);
    return luckyRows;
}

// A session of N spins as a chain, per choice of lucky rows and state of the
// kept symbols: a spin's figures and the chance of one step to another. A
// bonus line hands the machine over to its bonus game and play resumes on a
// fresh machine, with new lucky rows and kept symbols ordinary again.
class VisitChain {
public:
    VisitChain(const KeptSymbols& kept, const std::vector<std::vector<LayoutFigures>>& byType, int spins)
        : S_(kept.States()), N_(spins), spin_(static_cast<size_t>(kLayouts * S_)),
          step_(static_cast<size_t>(kLayouts * S_ * S_)) {
        for (int rows = 0; rows < kLayouts; ++rows) {
            const auto luckyRows = LuckyRowsOf(rows);
            for (int s = 0; s < S_; ++s) {
                spin_[At(rows, s)] = kept.Spin(luckyRows, s, byType);
                for (int t = 0; t < S_; ++t) step_[At(rows, s) * S_ + static_cast<size_t>(t)] = kept.Transition(luckyRows, s, t);
            }
        }
    }

    int States() const { return S_; }
    int Spins() const { return N_; }
    const LayoutFigures& Spin(int rows, int state) const { return spin_[At(rows, state)]; }

    /// Calls visitSpin(n, s, here, whole) for every spin n (0-based) and state
    /// s of a visit with these lucky rows: the chance that it plays that spin
    /// showing s, and the same for a visit never handed over.
    template <class F>
    void Walk(int rows, const F& visitSpin) const {
        const size_t S = static_cast<size_t>(S_);
        std::vector<double> a(S), w(S), na(S), nw(S);
        for (size_t t = 0; t < S; ++t) a[t] = w[t] = step_[At(rows, 0) * S_ + t];
        for (int n = 0; n < N_; ++n) {
            std::fill(na.begin(), na.end(), 0.0);
            std::fill(nw.begin(), nw.end(), 0.0);
            for (int s = 0; s < S_; ++s) {
                const double here = a[static_cast<size_t>(s)], whole = w[static_cast<size_t>(s)];
                visitSpin(n, s, here, whole);
                const double goOn = here * (1 - spin_[At(rows, s)].bonusLine);
                for (size_t t = 0; t < S; ++t) {
                    const double p = step_[At(rows, s) * S_ + t];
                    na[t] += goOn * p;
                    nw[t] += whole * p;
                }
            }
            a.swap(na);
            w.swap(nw);
        }
    }

    /// For each spin n of a session, the share of visits that were started
    /// with more than n spins left (and so play their spin n unless handed over).
    std::vector<double> SpinsReached() const {
        const int N = N_;
        const double choice = 1.0 / kLayouts;
        std::vector<double> ends(static_cast<size_t>(N), 0.0);  // chance a visit is handed over at spin n
        for (int rows = 0; rows < kLayouts; ++rows)
            Walk(rows, [&](int n, int s, double here, double) { ends[static_cast<size_t>(n)] += choice * here * Spin(rows, s).bonusLine; });
        // Fresh visits by the spins left when they start; a visit started with
        // `left` spins plays its spin n when n < left and it was not handed over.
        std::vector<double> fresh(static_cast<size_t>(N + 1), 0.0);
        fresh[static_cast<size_t>(N)] = 1;
        for (int left = N; left >= 1; --left)
            for (int n = 1; n <= left; ++n) fresh[static_cast<size_t>(left - n)] += fresh[static_cast<size_t>(left)] * ends[static_cast<size_t>(n - 1)];
        std::vector<double> reaching(static_cast<size_t>(N), 0.0);
        for (int n = N - 1; n >= 0; --n)
            reaching[static_cast<size_t>(n)] = fresh[static_cast<size_t>(n + 1)] + (n + 1 < N ? reaching[static_cast<size_t>(n + 1)] : 0);
        return reaching;
    }

private:
    size_t At(int rows, int state) const { return static_cast<size_t>(rows * S_ + state); }

    int S_;
    int N_;
    std::vector<LayoutFigures> spin_;
    std::vector<double> step_;
};

// The base game's figures averaged over a session's visits, over endless
// visits, and the line return of each choice of lucky rows played to its end.
struct SessionFigures {
    LayoutFigures visit, endless;
    std::vector<double> visits;
};

SessionFigures SessionOf(const VisitChain& chain, const KeptSymbols& kept, double lines) {
    const int S = chain.States(), N = chain.Spins();
    const double choice = 1.0 / kLayouts;
    const std::vector<double> reaching = chain.SpinsReached();
    SessionFigures out;
    out.visits.reserve(kLayouts);
    std::vector<double> occupancy(static_cast<size_t>(S)), own(static_cast<size_t>(S));
    for (int rows = 0; rows < kLayouts; ++rows) {
        std::fill(occupancy.begin(), occupancy.end(), 0.0);
        std::fill(own.begin(), own.end(), 0.0);
        chain.Walk(rows, [&](int n, int s, double here, double whole) {
            occupancy[static_cast<size_t>(s)] += reaching[static_cast<size_t>(n)] * here;
            own[static_cast<size_t>(s)] += whole;
        });
        const auto luckyRows = LuckyRowsOf(rows);
        LayoutFigures whole;  // a visit of N spins played to its end, for the spread
        for (int s = 0; s < S; ++s) {
            const LayoutFigures& f = chain.Spin(rows, s);
            out.visit.AddScaled(f, choice * occupancy[static_cast<size_t>(s)] / N);
            whole.AddScaled(f, own[static_cast<size_t>(s)] / N);
            out.endless.AddScaled(f, choice * kept.Endless(luckyRows, s));
        }
        out.visits.push_back(whole.lineMultiplier / lines);
    }
    return out;
}

void SetLineFigures(PaySheet& sheet, const MachineModel& machine, SessionFigures session, double lines) {
    const LayoutFigures& visit = session.visit;
    sheet.lineReturn = visit.lineMultiplier / lines;
    sheet.lineReturnEndless = session.endless.lineMultiplier / lines;
    sheet.treasureLineReturn = visit.treasureMultiplier / lines;
    sheet.hitFrequency = visit.hit;
    sheet.scatterCount = visit.scatters;
    sheet.bonusLineProbability = visit.bonusLine;
    for (int j = 4; j <= kReels; ++j) {
        sheet.freeSpinTriggerProbability += visit.scatters[static_cast<size_t>(j)];
        sheet.freeSpinsPerSpin += visit.scatters[static_cast<size_t>(j)] * machine.FreeSpinsFor(j);
    }
    for (size_t s = 0; s < sheet.contributions.size(); ++s)
        for (size_t m = 0; m < 5; ++m)
            sheet.contributions[s][m] = visit.lineMultiplier > 0 ? visit.contributions[s][m] / visit.lineMultiplier : 0;
    std::vector<double>& visits = session.visits;
    std::sort(visits.begin(), visits.end());
    sheet.worstVisit = visits.front();
    sheet.bestVisit = visits.back();
    sheet.medianVisit = (visits[visits.size() / 2 - 1] + visits[visits.size() / 2]) / 2;
}

// The panels: the card gamble is collected as it stands; a winning wheel
// slice doubles the stake and collecting doubles it again; a found treasure
// doubles its multiplier, pays it, and collecting doubles again.
void SetPanelValues(PaySheet& sheet, const MachineModel& machine) {
    sheet.gambleValue = 1;
    sheet.wheelValue = PrizeValue(machine.wheelSlices, 0, [](int m) { return m != 0 ? 4.0 : 0.0; });
    const double closed = std::max(0, machine.treasureChests - 1);
    double rewards = 0;
    for (const auto& r : machine.treasureRewards)
        if (r.probability > 0) ++rewards;
    sheet.treasureValue = PrizeValue(machine.treasureRewards, std::max(0.0, closed - rewards),
                                     [](int m) { return 4.0 * m; });
}

// The progressive jackpot and the bonus rounds, per coin of the total bet.
void SetJackpotAndBonusReturns(PaySheet& sheet, const MachineModel& machine) {
    const int N = sheet.visitSpins;
    sheet.jackpotChance = machine.JackpotChance();
    const double totalBet = std::max(1, machine.TotalBet());
    // A pool hit at spin n of a session has grown for n spins when no earlier spin paid it.
    double growth = 0, unpaid = 1;
    for (int n = 1; n <= N; ++n) {
        growth += unpaid * sheet.jackpotChance * n;
        unpaid *= 1 - sheet.jackpotChance;
    }
    const double paid = 1 - unpaid;
    // After a hit the pool starts again: later hits in the session have grown since it.
    const double grownSpins = paid > 0 ? growth / paid : 0;
    sheet.jackpotReturn = sheet.jackpotChance * (machine.restartMin + machine.secondsPerSpin * grownSpins) / totalBet;
    sheet.bonusReturn = sheet.bonusLineProbability * machine.bonusRoundValue / totalBet;
}

}  // namespace

PaySheet PaySheet::Compute(const MachineModel& machine, int visitSpins) {
    PaySheet sheet;
    sheet.visitSpins = std::max(1, visitSpins);
    const KeptSymbols kept(machine);
    const VisitChain chain(kept, FiguresByType(machine, kept), sheet.visitSpins);
    const double lines = static_cast<double>(std::max<size_t>(1, machine.lines.size()));
    SetLineFigures(sheet, machine, SessionOf(chain, kept, lines), lines);
    SetPanelValues(sheet, machine);
    SetJackpotAndBonusReturns(sheet, machine);
    return sheet;
}

double PaySheet::ExpectedReturn() const {
    return lineReturn + (treasureValue - 1) * treasureLineReturn + jackpotReturn + bonusReturn;
}

}  // namespace game
