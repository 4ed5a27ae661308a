#pragma once
// MathReport: the figures of a math-mode run, as text or JSON.
#include <array>
#include <iosfwd>

#include "apps/support/math_runner.h"
#include "apps/support/sim_options.h"

namespace app {

class MathReport {
public:
    MathReport(const SimOptions& options, int totalBet, const MathRunner::Result& result);

    double rtp = 0, lineReturn = 0, hitFrequency = 0, spinsPerSecond = 0;
    /// Half-widths of the 95% confidence intervals of the return and the line return.
    double returnCi = 0, lineReturnCi = 0;
    /// Standard deviation of the line win per spin, in total bets.
    double volatility = 0;
    /// Percentiles 1, 5, 25, 50, 75, 95, 99 of the sessions' net coins.
    std::array<int64_t, 7> sessionPercentiles{};
    static constexpr std::array<int, 7> kPercentiles{1, 5, 25, 50, 75, 95, 99};

    void PrintText(std::ostream& out) const;
    void PrintJson(std::ostream& out) const;

private:
    const SimOptions& options_;
    int totalBet_;
    const MathRunner::Result& result_;
};

}  // namespace app
