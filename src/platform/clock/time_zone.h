#pragma once
// The offset of local time from UTC, in ticks (100 ns), in one of two modes:
// a fixed offset (tests, headless runs) or the process's time zone (TZ), read
// through localtime_r and timegm. After changing TZ call tzset().
#include <cstdint>

namespace platform {

class TimeZone {
public:
    /// Local time is UTC plus `offsetMinutes` all year round.
    static TimeZone Fixed(int offsetMinutes);
    /// The process's time zone, daylight saving included.
    static TimeZone System();

    /// The offset in effect at a UTC instant.
    int64_t UtcOffsetTicksForUtc(int64_t utcTicks) const;
    /// The offset of a local time. A time that occurs twice (clocks set back)
    /// takes the offset after the change; a time skipped over (clocks set
    /// forward) takes the offset before it.
    int64_t UtcOffsetTicksForLocal(int64_t localTicks) const;

private:
    TimeZone(bool system, int64_t fixedOffsetTicks) : system_(system), fixedOffsetTicks_(fixedOffsetTicks) {}

    bool system_;
    int64_t fixedOffsetTicks_;
};

}  // namespace platform
