#pragma once
// MathReport: the figures of a math-mode run, as text or JSON.
#include <array>
#include <iosfwd>

#include "apps/support/sim_options.h"
#include "slots/math_simulator.h"

namespace app {

class MathReport {
public:
    MathReport(const SimOptions& options, int totalBet, const game::MathSimulator::Result& result);

    double rtp = 0, lineReturn = 0, hitFrequency = 0, spinsPerSecond = 0;
    /// Standard deviation of the line win per spin, in total bets.
    double volatility = 0;
    /// Percentiles 1, 5, 25, 50, 75, 95, 99 of the sessions' net coins.
    std::array<double, 7> sessionPercentiles{};
    static constexpr std::array<int, 7> kPercentiles{1, 5, 25, 50, 75, 95, 99};

    void PrintText(std::ostream& out) const;
    void PrintJson(std::ostream& out) const;

private:
    const SimOptions& options_;
    int totalBet_;
    const game::MathSimulator::Result& result_;
};

}  // namespace app
