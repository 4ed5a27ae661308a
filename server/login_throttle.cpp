/*
 * Turns the failed-login counts kept in storage into a lock time and an answer delay. LockedFor is
 * the question to ask before a login is tried; Failed or Succeeded then records the outcome.
 */
#include "server/login_throttle.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

// Every so many failures the records whose window and lock are over go.
constexpr unsigned kPruneEvery = 1000;

}  // namespace

std::int64_t LoginThrottle::Micros(std::chrono::seconds duration) const {
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

int LoginThrottle::LockedFor(const std::string& key, std::int64_t now) {
    if (policy_.lockAfter <= 0) return 0;
    std::int64_t until = storage_.LoginLockedUntil(key);
    if (until <= now) return 0;
    // Rounds up to whole seconds: 1,500,000 microseconds left give 2, so whoever waits that long
    // finds this lock over.
    return static_cast<int>(std::max<std::int64_t>(1, (until - now + 999'999) / 1'000'000));
}

std::chrono::milliseconds LoginThrottle::Failed(const std::string& key, std::int64_t now) {
    std::int64_t staleBefore = now - Micros(policy_.window);
    if (++failuresSincePrune_ % kPruneEvery == 0) storage_.PruneLoginFailures(staleBefore, now);
    // With locking off, the largest int serves as a threshold that no count exceeds.
    int lockAfter = policy_.lockAfter > 0 ? policy_.lockAfter : std::numeric_limits<int>::max();
    int failures = storage_.LoginFailed(key, now, staleBefore, lockAfter, now + Micros(policy_.lockFor));
    int beyond = failures - policy_.freeFailures;
    if (beyond <= 0) return std::chrono::milliseconds(0);
    // With 3 free failures and a step of 500 ms, the fifth failure waits 1000 ms, unless maxDelay
    // is less.
    return std::min(policy_.maxDelay, policy_.delayStep * beyond);
}

void LoginThrottle::Succeeded(const std::string& key, std::int64_t now) { storage_.LoginSucceeded(key, now); }

}  // namespace server
