// Caps the rate of requests per client address: a bucket of burst requests
// that refills at rate per second. A request finding the bucket empty is
// refused with the seconds until the next one would pass.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RequestLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // rate 0 lets everything through.
    RequestLimiter(double rate, double burst) : rate_(rate), burst_(burst) {}

    // 0 when the request may go on, else the seconds to wait (at least 1).
    int Take(const std::string& key, Clock::time_point now);

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };

    double rate_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server
