#pragma once
// MachineModel: everything the machine's math depends on, as plain values:
// the five reels as they spin, the line pays, the free-spin table, the lines
// in play and the bet, the jackpot roll and the win panels' thresholds and
// prizes. The pay sheet and the math simulator work from it.
#include <array>
#include <vector>

#include "slots/line_pay_table.h"
#include "slots/reel_model.h"

namespace game {

struct MachineModel {
    static constexpr int kReels = 5;
    static constexpr int kWindowRows = 3;

    struct Prize {
        float probability = 0;
        int multiPlexer = 0;
    };

    std::array<ReelModel, kReels> reels;
    LinePayTable pays;
    /// Free spins by scatters: row 0 five or more, row 1 four, row 2 three.
    PayRows autoSpinActive;
    /// The rows of the lines in play, in order.
    std::vector<std::array<int, kReels>> lines;
    int betPerLine = 4;
    /// The jackpot roll pays when probality x 1000 >= a roll in [0, 1001).
    float probality = 0;
    int restartMin = 0;
    float minForGambling = 0, minForWheel = 0, minForTeasure = 0;
    std::vector<Prize> wheelSlices;
    int treasureChests = 0;
    std::vector<Prize> treasureRewards;
    /// Expected coins one bonus round pays under the policy (0 without one).
    double bonusRoundValue = 0;
    /// Game seconds a spin that wins nothing takes: the jackpot pools grow by
    /// one coin a second of game time, so this paces their growth.
    double secondsPerSpin = 0;

    int TotalBet() const { return betPerLine * static_cast<int>(lines.size()); }
    /// Free spins granted for a scatter count (0 below three, and for a missing row).
    int FreeSpinsFor(int scatters) const;
    /// The jackpot's rolls run from 0 to 1000: those of them that pay, and the
    /// chance that one spin's roll pays (the first over 1001).
    static constexpr int kJackpotRolls = 1001;
    int JackpotWinningRolls() const;
    double JackpotChance() const;
};

}  // namespace game
