/*
 * Converts between calendar fields and a single tick count. The constructor turns a date into days
 * and adds the time of day; the getters go the other way, splitting the ticks into whole days,
 * which Date resolves into year, month and day, and a remainder for the time. Both directions
 * count years from March 1 in 400-year eras of 146,097 days, so their constants must change
 * together.
 */
#include "platform/clock/date_time.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// C++ division truncates toward zero; these round down, so FloorDiv(-1, 12) is -1 and FloorMod(-1,
// 12) is 11.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days from 0001-01-01 to the given date (Howard Hinnant's civil calendar
// algorithms, shifted from 1970 to year 1).
constexpr int64_t kDaysFrom1970To0001 = 719'162;

int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count to the previous year, which puts the leap day at the year's end,
    // where it shifts no other month.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // March 1 gives 0 and January 1 gives 306. For 0001-01-01 the year becomes 0 and doe 306, and
    // 306 - 719,468 + 719,162 is day 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468 + kDaysFrom1970To0001;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Month 0 becomes December of the year before. The day is added to the first of the month, so
    // day 0 is the last day of the previous month.
    const int64_t y = year + FloorDiv(month - 1, 12);
    const int m = static_cast<int>(FloorMod(month - 1, 12)) + 1;
    const int64_t days = DaysFromCivil(y, m, 1) + (day - 1);
    ticks_ = days * TicksPerDay + hour * 3600 * TicksPerSecond + minute * 60 * TicksPerSecond +
             second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime::Civil DateTime::Date() const {
    const int64_t z = FloorDiv(ticks_, TicksPerDay) - kDaysFrom1970To0001 + 719'468;
    const int64_t era = FloorDiv(z, 146'097);
    const int64_t doe = z - era * 146'097;
    // Leap days are taken out before dividing by 365. The last term matters on an era's final day:
    // 146,096 - 100 + 4 - 1 = 145,999 gives year 399, where 146,000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // mp counts months from March, so January and February need the year added back.
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// Flooring keeps the time of day non-negative even for ticks below zero: -1 is the last tick of a
// day.
int64_t DateTime::TimeOfDayTicks() const { return FloorMod(ticks_, TicksPerDay); }

int DateTime::Year() const { return Date().year; }
int DateTime::Month() const { return Date().month; }
int DateTime::Day() const { return Date().day; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayTicks() / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDayTicks() / TicksPerMillisecond % 1000); }

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(ticks_ + std::llround(seconds * static_cast<double>(TicksPerSecond)));
}

DateTime DateTime::AddDays(double days) const {
    return DateTime(ticks_ + std::llround(days * static_cast<double>(TicksPerDay)));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(TicksPerSecond);
}

std::string DateTime::DateText() const {
    const Civil c = Date();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

}  // namespace platform
