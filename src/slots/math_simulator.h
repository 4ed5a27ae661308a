#pragma once
// MathSimulator: plays a MachineModel spin after spin without the scene
// engine: the same reel model (lucky rows drawn per visit, each reel's lucky
// symbol rolling at its wraps and, where the stack turns whole, kept from spin
// to spin), the same line evaluation, the free-spin series, the bonus lines,
// the jackpot roll and the win panels under the simulator's policy. It
// measures what the pay sheet cannot: the spread of the return, volatility,
// session results and the panels' effect. A session is seeded from the run's
// seed and its number, so a run gives the same figures however its sessions
// are shared out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "slots/machine_model.h"

namespace game {

class MathSimulator {
public:
    /// Win classes in the order the classification tries them.
    enum WinClass { kBonus, kJackpot, kSuperBigWin, kBigWin, kSpecialWin, k5x, k4x, k3x, k2x, kWinClassCount };

    struct Tally {
        int64_t spins = 0, freeSpins = 0;
        int64_t bet = 0;        // coins staked by every spin, free spins included
        int64_t lineWins = 0;   // coins won on the lines
        int64_t credited = 0;   // coins paid by the panels, the jackpots and the bonus rounds
        int64_t hits = 0;
        int64_t freeSeries = 0, longestSeries = 0;
        int64_t bonusLines = 0;
        int64_t bonusRounds = 0, bonusCoins = 0;
        int64_t jackpots = 0, jackpotCoins = 0;
        int64_t gambles = 0, wheels = 0, treasures = 0;
        std::array<int64_t, kWinClassCount> classes{};
        std::array<int64_t, 6> scatters{};  // spins outside free spins by scatters in view
        /// Sum over the spins of their summed line multiplier squared (exact, for the volatility).
        __extension__ unsigned __int128 multiplierSquares = 0;
        void Add(const Tally& o);
        /// Standard deviation of a spin's line win, in total bets, for `lines` lines.
        double Volatility(int lines) const;
    };

    explicit MathSimulator(const MachineModel& machine);

    /// Session `index` of a run seeded with `seed`: `spins` spins on a fresh
    /// machine (a series under way is played out).
    Tally RunSession(uint64_t seed, int64_t index, int64_t spins) const;

    static const char* WinClassName(int c);

private:
    struct Visit;
    struct Session;
    MachineModel machine_;
    /// Line outcomes (bonus symbols left out): whether a line may pay by its
    /// first two symbols (s0 x 12 + s1), the outcome by the first three
    /// (s0 x 144 + s1 x 12 + s2), and for those that do not settle the line,
    /// by their last two in a block of 144.
    std::vector<uint8_t> pairMayPay_;
    std::vector<uint32_t> prefixes_;
    std::vector<uint32_t> endings_;
    /// The lines in play by their cells (index 3 x reel + row), and grouped
    /// by their cells on reels 0 and 1, which a group shares: a group's
    /// lines hold their cells on reels 2 to 4 in tails_[begin, end).
    std::vector<std::array<uint8_t, 5>> lines_;
    struct LineGroup {
        uint8_t first, second;
        uint32_t begin, end;
    };
    /// At most one group for each pair of rows.
    static constexpr size_t kMaxGroups = MachineModel::kWindowRows * MachineModel::kWindowRows;
    std::vector<LineGroup> groups_;
    std::vector<std::array<uint8_t, 3>> tails_;
};

}  // namespace game
