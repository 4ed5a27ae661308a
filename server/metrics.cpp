/*
 * Collects request counts and durations and writes them out as Prometheus text. Request sorts each
 * duration into one bucket; Text adds the buckets up, because the format wants cumulative counts.
 * One mutex covers both, so that a scrape sees request totals that agree with each other, while
 * the throttled-login counter is atomic and needs no lock.
 */
#include "server/metrics.h"

#include <sstream>

namespace server {

void Metrics::Request(const std::string& route, int status, std::chrono::microseconds took) {
    double seconds = static_cast<double>(took.count()) / 1e6;
    std::lock_guard lock(mutex_);
    ++requests_[{route, status}];
    // Finds the first limit not below the duration: 3 ms passes 0.0005, 0.001 and 0.0025 and lands
    // in bucket 3 (0.005). Above 2.5 s the index becomes 12, the extra slot at the end of
    // buckets_.
    std::size_t bucket = 0;
    while (bucket < kBuckets.size() && seconds > kBuckets[bucket]) ++bucket;
    ++buckets_[bucket];
    secondsSum_ += seconds;
    ++count_;
}

std::string Metrics::Text(const Gauges& gauges) const {
    std::ostringstream out;
    std::lock_guard lock(mutex_);
    out << "# HELP slots_http_requests_total Requests answered, by route and status.\n"
           "# TYPE slots_http_requests_total counter\n";
    for (const auto& [key, count] : requests_)
        out << "slots_http_requests_total{route=\"" << key.first << "\",status=\"" << key.second << "\"} " << count
            << "\n";
    out << "# HELP slots_http_request_duration_seconds Time from a request's header to its answer.\n"
           "# TYPE slots_http_request_duration_seconds histogram\n";
    std::uint64_t cumulative = 0;
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
        cumulative += buckets_[i];
        out << "slots_http_request_duration_seconds_bucket{le=\"" << kBuckets[i] << "\"} " << cumulative << "\n";
    }
    // count_ also includes the requests in the extra slot, which the loop leaves out, so it serves
    // as the +Inf bucket.
    out << "slots_http_request_duration_seconds_bucket{le=\"+Inf\"} " << count_ << "\n"
        << "slots_http_request_duration_seconds_sum " << secondsSum_ << "\n"
        << "slots_http_request_duration_seconds_count " << count_ << "\n";
    out << "# HELP slots_open_connections Client connections open now.\n"
           "# TYPE slots_open_connections gauge\n"
        << "slots_open_connections " << gauges.openConnections << "\n"
        << "# HELP slots_db_pool_in_use Database connections busy now.\n"
           "# TYPE slots_db_pool_in_use gauge\n"
        << "slots_db_pool_in_use " << gauges.poolInUse << "\n"
        << "# HELP slots_db_pool_size Database connections the pool may open.\n"
           "# TYPE slots_db_pool_size gauge\n"
        << "slots_db_pool_size " << gauges.poolSize << "\n"
        << "# HELP slots_throttled_logins_total Logins refused or held back by the failed-login throttle.\n"
           "# TYPE slots_throttled_logins_total counter\n"
        << "slots_throttled_logins_total " << throttledLogins_.load() << "\n";
    return out.str();
}

}  // namespace server
