// Counters of the service for a Prometheus scraper: requests by route and
// status, a latency histogram, throttled logins; the gauges (open
// connections, database pool use) are read when the text is made.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace server {

class Metrics {
public:
    struct Gauges {
        std::size_t openConnections = 0;
        std::size_t poolInUse = 0;
        std::size_t poolSize = 0;
    };

    void Request(const std::string& route, int status, std::chrono::microseconds took);
    void ThrottledLogin() { ++throttledLogins_; }
    // The exposition text (text/plain; version=0.0.4).
    std::string Text(const Gauges& gauges) const;

private:
    static constexpr std::array<double, 12> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                        0.05,   0.1,   0.25,   0.5,   1.0,  2.5};

    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::uint64_t> requests_;
    std::array<std::uint64_t, kBuckets.size() + 1> buckets_{};
    double secondsSum_ = 0;
    std::uint64_t count_ = 0;
    std::atomic<std::uint64_t> throttledLogins_{0};
};

}  // namespace server
