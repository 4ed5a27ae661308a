#pragma once
// MathRunner: the math mode's run. It plays N spins of one machine's
// MathSimulator in sessions of the --session size on the run's threads and
// combines their tallies, the spread of their returns and the distribution of
// their net results, all as exact sums, so a seed gives the same figures
// whatever the thread count, and a run of any length needs the same memory.
#include <cstdint>
#include <functional>
#include <map>

#include "apps/support/session_spread.h"
#include "apps/support/sim_options.h"
#include "slots/math_simulator.h"

namespace app {

class MathRunner {
public:
    struct Result {
        game::MathSimulator::Tally total;
        /// Of the return (credited over bet) and of the line return.
        SessionSpread spread, lineSpread;
        /// Sessions by their net coins (credited - bet).
        std::map<int64_t, int64_t> sessionNet;
        double seconds = 0;

        /// The net coins below which `percent` % of the sessions lie.
        int64_t NetPercentile(double percent) const;
    };

    MathRunner(const SimOptions& options, const game::MachineModel& machine) : options_(options), simulator_(machine) {}

    /// Runs every session; `progress`, when set, is called on the calling
    /// thread about twice a second with the spins played so far.
    Result Run(const std::function<void(int64_t)>& progress = {}) const;

private:
    SimOptions options_;
    game::MathSimulator simulator_;
};

}  // namespace app
