/*
 * Counts failed logins per key and answers with a growing delay, then a lock. LockedFor reads,
 * Failed records and Succeeded forgets; one mutex guards the shared records, and callers pass in
 * the time.
 */
#include "server/login_throttle.h"

#include <algorithm>

namespace server {

namespace {

constexpr std::size_t kPruneAbove = 100000;

}  // namespace

int LoginThrottle::LockedFor(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto found = records_.find(key);
    if (found == records_.end() || found->second.lockedUntil <= now) return 0;
    auto left = std::chrono::ceil<std::chrono::seconds>(found->second.lockedUntil - now);
    return std::max(1, static_cast<int>(left.count()));
}

std::chrono::milliseconds LoginThrottle::Failed(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (records_.size() > kPruneAbove) {
        // A record goes only when its window and its lock have both run out, so pruning cannot
        // lift a running lock.
        std::erase_if(records_, [&](const auto& entry) {
            return entry.second.first + policy_.window <= now && entry.second.lockedUntil <= now;
        });
    }
    Record& record = records_[key];
    // The window runs from the first failure; later ones do not extend it.
    if (record.failures == 0 || record.first + policy_.window <= now) {
        record.failures = 0;
        record.first = now;
    }
    ++record.failures;
    if (record.failures >= policy_.lockAfter) {
        record.lockedUntil = now + policy_.lockFor;
        // The count starts again after the lock, so the next lock needs as many failures.
        record.failures = 0;
    }
    // With 3 free failures, a 500 ms step and no lock yet, the fifth failure gives 1000 ms, capped
    // by maxDelay.
    int beyond = record.failures - policy_.freeFailures;
    if (beyond <= 0) return std::chrono::milliseconds(0);
    return std::min(policy_.maxDelay, policy_.delayStep * beyond);
}

void LoginThrottle::Succeeded(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto found = records_.find(key);
    // A success does not lift a lock that is still running.
    if (found != records_.end() && found->second.lockedUntil <= now) records_.erase(found);
}

}  // namespace server
