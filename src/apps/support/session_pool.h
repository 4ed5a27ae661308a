#pragma once
// SessionPool: plays the sessions of a simulator run on several threads. The
// threads take sessions by number until none is left; each thread keeps its
// own totals and merges them into the run's once, at the end, so totals that
// are exact sums give the same figures whatever the thread count. While they
// run, the calling thread reports progress about twice a second.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "apps/support/sim_options.h"

namespace app {

class SessionPool {
public:
    /// Plays the sessions of `options` (--spins in sessions of --session spins)
    /// on --threads threads: play(index, spins, totals) plays one into the
    /// thread's totals, merge(totals) takes a thread's totals (one thread at a
    /// time). `progress`, when set, is called with `done`, which the sessions
    /// advance. Returns the wall-clock seconds.
    template <class Totals>
    static double Run(const SimOptions& options, const std::atomic<int64_t>& done,
                      const std::function<void(int64_t)>& progress,
                      const std::function<void(int64_t, int64_t, Totals&)>& play,
                      const std::function<void(const Totals&)>& merge) {
        const int64_t sessions = (options.spins + options.session - 1) / options.session;
        return Run(sessions, options.threads, done, progress, [&]() -> std::unique_ptr<Worker> {
            return std::make_unique<Playing<Totals>>(options, play, merge);
        });
    }

private:
    class Worker {
    public:
        virtual ~Worker() = default;
        virtual void Session(int64_t index) = 0;
        virtual void Finish() = 0;
    };
    template <class Totals>
    class Playing : public Worker {
    public:
        Playing(const SimOptions& options, const std::function<void(int64_t, int64_t, Totals&)>& play,
                const std::function<void(const Totals&)>& merge)
            : options_(options), play_(play), merge_(merge) {}
        void Session(int64_t i) override {
            play_(i, std::min(options_.session, options_.spins - i * options_.session), totals_);
        }
        void Finish() override { merge_(totals_); }

    private:
        const SimOptions& options_;
        const std::function<void(int64_t, int64_t, Totals&)>& play_;
        const std::function<void(const Totals&)>& merge_;
        Totals totals_;
    };

    static double Run(int64_t sessions, int threads, const std::atomic<int64_t>& done,
                      const std::function<void(int64_t)>& progress,
                      const std::function<std::unique_ptr<Worker>()>& makeWorker);
};

}  // namespace app
