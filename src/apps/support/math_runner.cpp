/*
 * Plays the sessions through the pool and combines them. Each session adds to the partial result
 * it is handed, and the merge step then sums the partial results into the final one, from which
 * percentiles are read by counting through the sorted net results.
 */
#include "apps/support/math_runner.h"

#include <algorithm>
#include <atomic>

#include "apps/support/session_pool.h"

namespace app {

int64_t MathRunner::Result::NetPercentile(double percent) const {
    const int64_t sessions = spread.sessions();
    if (sessions == 0) return 0;
    // The zero-based place of the wanted session, lowest net first: 5 % of 200 sessions gives 10,
    // the eleventh lowest. The minimum keeps 100 % on the last session.
    const auto rank = std::min<int64_t>(sessions - 1, static_cast<int64_t>(percent / 100 * static_cast<double>(sessions)));
    int64_t seen = 0;
    // The map runs in ascending order, so the running count finds the place. With 8 sessions at
    // -50 and 6 at -20, place 10 is passed at 14 and the answer is -20.
    for (const auto& [net, count] : sessionNet) {
        seen += count;
        if (seen > rank) return net;
    }
    return sessionNet.rbegin()->first;
}

MathRunner::Result MathRunner::Run(const std::function<void(int64_t)>& progress) const {
    Result result;
    std::atomic<int64_t> done{0};
    const std::function<void(int64_t, int64_t, Result&)> play = [&](int64_t i, int64_t spins, Result& mine) {
        const auto t = simulator_.RunSession(options_.seed, i, spins);
        mine.total.Add(t);
        mine.spread.Add(t.bet, t.credited);
        mine.lineSpread.Add(t.bet, t.lineWins);
        ++mine.sessionNet[t.credited - t.bet];
        // Relaxed order is enough for a progress count; the results themselves travel through
        // merge.
        done.fetch_add(t.spins, std::memory_order_relaxed);
    };
    // Writes to the shared result without a lock, so calls to it must not overlap.
    const std::function<void(const Result&)> merge = [&](const Result& mine) {
        result.total.Add(mine.total);
        result.spread.Merge(mine.spread);
        result.lineSpread.Merge(mine.lineSpread);
        for (const auto& [net, count] : mine.sessionNet) result.sessionNet[net] += count;
    };
    result.seconds = SessionPool::Run(options_, done, progress, play, merge);
    return result;
}

}  // namespace app
