#pragma once
// PaySheet: the exact figures of a machine's base game, computed from its
// MachineModel rather than played. The window is fifteen cells; every cell
// shows an ordinary symbol drawn uniformly, except where a reel's lucky
// symbol rests, which shows a wild, scatter or bonus symbol with the chance
// its rolls give. So a spin's chances depend only on which reels show a
// special symbol and in which row: the sheet evaluates every such layout once
// (4^5 of them) and weighs them for each choice of the reels' lucky rows
// (drawn once per visit, 4^5 equally likely choices). A reel whose stack
// turns a whole number of times per spin keeps its lucky symbol from spin to
// spin, so the sheet follows what such reels show through a session spin by
// spin, as a chain of states; and a bonus line ends a visit (play resumes on a
// fresh machine), so the visits whose lucky rows and kept symbols make bonus
// lines likely count for fewer spins.
#include <array>
#include <vector>

#include "slots/machine_model.h"

namespace game {

class PaySheet {
public:
    /// The figures for a visit of `visitSpins` spins (and for an endless one).
    static PaySheet Compute(const MachineModel& machine, int visitSpins);

    int visitSpins = 0;
    /// Expected line win per spin over the total bet, for the visit and endless.
    double lineReturn = 0;
    double lineReturnEndless = 0;
    /// Chance that a spin's lines win anything; not a number when the pay
    /// table lets a line's win depend on more than its first three cells.
    double hitFrequency = 0;
    /// Chance of 0 to 5 scatters in the window.
    std::array<double, 6> scatterCount{};
    /// Chance that a spin starts a free-spin series (four scatters or more).
    double freeSpinTriggerProbability = 0;
    /// Expected free spins granted per spin played outside free spins.
    double freeSpinsPerSpin = 0;
    /// Chance that an active line holds three bonus symbols.
    double bonusLineProbability = 0;
    /// Share of the line return by symbol (0 to 8, then 9 for wild lines) and
    /// run length (index length - 1).
    std::array<std::array<double, 5>, 10> contributions{};
    /// The visit's line return over the 4^5 choices of lucky rows.
    double worstVisit = 0, medianVisit = 0, bestVisit = 0;
    /// Expected coins paid per coin staked by each win panel under the
    /// simulator's policy (card gamble collected at once, treasure wheel spun
    /// once, one chest of the treasure pick opened, for its first game in a visit).
    double gambleValue = 0, wheelValue = 0, treasureValue = 0;
    /// The jackpot roll's chance per spin, and its return: the pool is
    /// restartMin plus a coin per second since the session began (a fresh
    /// store) or the pool was last paid, at the pace of a spin that wins
    /// nothing (so a little below what play, with its win shows, gives).
    double jackpotChance = 0;
    double jackpotReturn = 0;
    /// The bonus rounds' return: one round per bonus line, at its expected prize.
    double bonusReturn = 0;
    /// Expected line win per spin over the total bet of lines that alone reach
    /// the treasure pick's threshold, for the visit.
    double treasureLineReturn = 0;

    /// The machine's total return under the simulator's policy: lineReturn,
    /// with the treasure pick's value applied to the lines that reach it by
    /// themselves (the card gamble and the wheel pay their stake on average),
    /// plus jackpotReturn and bonusReturn.
    double ExpectedReturn() const;
};

}  // namespace game
