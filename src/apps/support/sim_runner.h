#pragma once
// SimRunner: plays N spins of one machine, split into sessions of the
// --session size. Every session builds a fresh headless world (its own
// preference store, clock and generator, seeded from the run's seed and the
// session's number) and plays its spins with the simulator's policy; the
// sessions are shared out to the threads, each of which adds up its sessions
// as they finish (so memory does not grow with the number of spins). The sums
// are exact, so a seed gives the same figures whatever the thread count.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "apps/support/session_spread.h"
#include "apps/support/sim_options.h"
#include "apps/support/sim_player.h"
#include "scenes/game_data.h"

namespace app {

class SimRunner {
public:
    struct Result {
        SimPlayer::Tally total;
        SessionSpread spread;
        double seconds = 0;  // wall-clock time of the whole run
    };

    SimRunner(const SimOptions& options, std::shared_ptr<const scenes::GameData> data)
        : options_(options), data_(std::move(data)) {}

    /// Runs every session. `progress`, when set, is called on the calling thread
    /// about twice a second with the number of spins played so far.
    Result Run(const std::function<void(int64_t spinsDone)>& progress = {}) const;

    /// One session of `spins` spins (a spin under way, with its free spins, is played out).
    /// Each spin, as it is played, is added to `spinsPlayed` when given.
    SimPlayer::Tally RunSession(int64_t index, int64_t spins, std::atomic<int64_t>* spinsPlayed = nullptr) const;
    static uint64_t SessionSeed(uint64_t seed, int64_t index);

private:
    SimOptions options_;
    std::shared_ptr<const scenes::GameData> data_;
};

}  // namespace app
