#pragma once
// A local date-time as a count of 100-nanosecond ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian calendar), the same count that
// .NET keeps. The valid range is 0001-01-01 to 9999-12-31 23:59:59.9999999.
#include <compare>
#include <cstdint>
#include <string>

namespace platform {

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    /// 9999-12-31 23:59:59.9999999.
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    /// 0001-01-01 00:00:00.
    DateTime() = default;
    explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    /// Fields outside their range carry over into the next larger one
    /// (month 13 is January of the next year, second 60 the next minute).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int64_t Ticks() const { return ticks_; }

    /// Rounded to the nearest tick.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    /// This minus `earlier`, in seconds; negative when `earlier` is later.
    double SecondsSince(const DateTime& earlier) const;

    /// "yyyy-MM-dd".
    std::string DateText() const;

    auto operator<=>(const DateTime&) const = default;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil Date() const;
    int64_t TimeOfDayTicks() const;

    int64_t ticks_ = 0;
};

}  // namespace platform
