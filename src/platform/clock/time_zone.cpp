#include "platform/clock/time_zone.h"

#include <ctime>

#include "platform/clock/date_time.h"

namespace platform {

namespace {

// Ticks of 1970-01-01 00:00:00.
constexpr int64_t kUnixEpochTicks = 719'162 * DateTime::TicksPerDay;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

TimeZone TimeZone::Fixed(int offsetMinutes) { return TimeZone(false, offsetMinutes * 60 * DateTime::TicksPerSecond); }

TimeZone TimeZone::System() { return TimeZone(true, 0); }

int64_t TimeZone::UtcOffsetTicksForUtc(int64_t utcTicks) const {
    if (!system_) return fixedOffsetTicks_;
    const std::time_t utc = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, DateTime::TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&utc, &local)) return 0;
    // timegm reads the local fields as if they were UTC: the difference is the offset.
    return (static_cast<int64_t>(timegm(&local)) - utc) * DateTime::TicksPerSecond;
}

int64_t TimeZone::UtcOffsetTicksForLocal(int64_t localTicks) const {
    if (!system_) return fixedOffsetTicks_;
    // Offset changes are far more than a day apart, so the offsets a day
    // before and a day after are the only candidates; a candidate fits when
    // the instant it gives really shows this local time.
    const int64_t before = UtcOffsetTicksForUtc(localTicks - DateTime::TicksPerDay);
    const int64_t after = UtcOffsetTicksForUtc(localTicks + DateTime::TicksPerDay);
    // When both fit (a repeated hour) the later offset wins; when neither
    // fits (a skipped hour) the earlier one does.
    return UtcOffsetTicksForUtc(localTicks - after) == after ? after : before;
}

}  // namespace platform
