/*
 * Keeps one token bucket per key and refills it only when that key asks again, from the time
 * passed since its last request. One mutex guards the map.
 */
#include "server/request_limiter.h"

#include <algorithm>
#include <cmath>

namespace server {

namespace {

// Past this many addresses the full buckets are dropped: they hold nothing
// a fresh bucket would not.
constexpr std::size_t kPruneAbove = 100000;

}  // namespace

int RequestLimiter::Take(const std::string& key, Clock::time_point now) {
    // Also keeps a rate of 0 from reaching the division at the end.
    if (rate_ <= 0) return 0;
    std::lock_guard lock(mutex_);
    if (buckets_.size() > kPruneAbove) {
        std::erase_if(buckets_, [&](const auto& entry) {
            return entry.second.tokens + std::chrono::duration<double>(now - entry.second.updated).count() * rate_ >=
                   burst_;
        });
    }
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& bucket = it->second;
    if (!fresh) {
        double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
        bucket.tokens = std::min(burst_, bucket.tokens + elapsed * rate_);
        bucket.updated = now;
    }
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    // Time until one whole token is there, rounded up: with 0.5 tokens at a rate of 0.2, 2.5
    // seconds become 3.
    return std::max(1, static_cast<int>(std::ceil((1 - bucket.tokens) / rate_)));
}

}  // namespace server
