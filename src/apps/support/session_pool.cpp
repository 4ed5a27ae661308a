/*
 * Spreads numbered sessions over worker threads that draw from one shared counter, while the
 * calling thread reports progress and then joins them.
 */
#include "apps/support/session_pool.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace app {

// Each thread builds its own worker, so sessions run without a lock; only Finish is serialised.
double SessionPool::Run(int64_t sessions, int threads, const std::atomic<int64_t>& done,
                        const std::function<void(int64_t)>& progress,
                        const std::function<std::unique_ptr<Worker>()>& makeWorker) {
    std::mutex finishMutex;
    std::atomic<int64_t> next{0};
    std::atomic<int> finished{0};
    auto work = [&] {
        const std::unique_ptr<Worker> worker = makeWorker();
        // fetch_add hands out each index once; a thread stops at the first index past the end.
        for (int64_t i; (i = next.fetch_add(1)) < sessions;) worker->Session(i);
        {
            std::lock_guard lock(finishMutex);
            worker->Finish();
        }
        finished.fetch_add(1);
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    // No more threads than sessions, and at least one: 8 threads for 3 sessions start 3.
    const int workers = static_cast<int>(std::clamp<int64_t>(threads, 1, std::max<int64_t>(1, sessions)));
    for (int t = 0; t < workers; ++t) pool.emplace_back(work);
    if (progress) {
        auto last = start;
        // `finished` rises after Finish, so progress continues through the merges.
        while (finished.load() < workers) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const auto now = std::chrono::steady_clock::now();
            if (now - last >= std::chrono::milliseconds(500)) {
                progress(done.load());
                last = now;
            }
        }
    }
    for (auto& t : pool) t.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace app
