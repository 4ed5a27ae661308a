#pragma once
// SimReport: the figures of a simulator run, as text or as JSON.
#include <cstdint>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "apps/support/sim_options.h"
#include "apps/support/sim_runner.h"

namespace app {

/// a / b, or 0 when b is 0.
double Ratio(int64_t a, int64_t b);
/// "1 in 123.4 spins (count)", or "never".
std::string OneIn(int64_t count, int64_t spins);
/// What every simulator report states of its run: machine, lines, bet, seed,
/// threads, session length, the number of sessions and the player's policy.
nlohmann::json RunSettingsJson(const SimOptions& options, int64_t sessions);

class SimReport {
public:
    SimReport(const SimOptions& options, const SimRunner::Result& result);

    /// Return to player: credited over bet, and its 95% confidence interval
    /// (from the spread of the sessions, which are independent; 0 with one session).
    double rtp = 0;
    double ciHalfWidth = 0;
    double hitFrequency = 0;
    double spinsPerSecond = 0;

    void PrintText(std::ostream& out) const;
    void PrintJson(std::ostream& out) const;
    /// The panel policy the simulator plays, in one line.
    static const char* Policy();

private:
    const SimOptions& options_;
    const SimRunner::Result& result_;
};

}  // namespace app
