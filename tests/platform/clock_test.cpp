/*
 * Checks the clock, its time zones and its two text forms against known values. The binary form
 * holds ticks of 100 ns with marker bits on top, so a marked value reads differently in each zone,
 * while the culture text holds a bare local time. Fixed clocks allow exact comparison; checks on
 * the running clock allow about two seconds. The daylight saving tests change TZ for the whole
 * process through a fixture that puts it back afterwards.
 */
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "support/date_time_printer.h"

using platform::Clock;
using platform::DateTime;
using platform::TimeZone;

namespace {

// The date is arbitrary: the conversions tested with this clock take their own time, and only the
// offset affects them.
Clock FixedClock(int offsetMinutes) { return Clock::Fixed(DateTime(2024, 6, 1), TimeZone::Fixed(offsetMinutes)); }

// Known binary forms (local marker set) of local times in fixed zones.
struct BinaryCase {
    const char* what;
    int offsetMinutes;
    DateTime local;
    // The UTC ticks with the top bit set, which as a signed number is ticks minus 2^63. For
    // 2024-01-01 UTC that is 638396640000000000 - 9223372036854775808 = -8584975396854775808.
    int64_t binary;
};
// The first three rows are one instant and so share one number. In the two rows that wrap, UTC
// lies an hour before tick 0, at -36,000,000,000 ticks, which is stored in the low 62 bits as 2^62
// - 36,000,000,000. In the last row UTC is 10000-01-01 09:59:59, past the largest DateTime, yet
// the value must be accepted because its local time is still in range.
const BinaryCase kBinaryCases[] = {
    {"2024-01-01 UTC", 0, DateTime(2024, 1, 1), -8584975396854775808LL},
    {"same instant in UTC+2", 120, DateTime(2024, 1, 1, 2, 0, 0), -8584975396854775808LL},
    {"same instant in UTC-5", -300, DateTime(2023, 12, 31, 19, 0, 0), -8584975396854775808LL},
    {"afternoon in UTC-8", -480, DateTime(2026, 12, 23, 13, 5, 9), -8584035469764775808LL},
    {"before 0001-01-01 UTC in UTC+2 wraps", 120, DateTime(1, 1, 1, 1, 0, 0), -4611686054427387904LL},
    {"year 1 midnight in UTC+1 wraps", 60, DateTime(1, 1, 1), -4611686054427387904LL},
    {"last second, UTC beyond the range", -600, DateTime(9999, 12, 31, 23, 59, 59), -6067992700864775808LL},
};

TEST(ClockTest, BinaryFormMatchesKnownValuesAndRoundTrips) {
    for (const BinaryCase& c : kBinaryCases) {
        SCOPED_TRACE(c.what);
        Clock clock = FixedClock(c.offsetMinutes);
        EXPECT_EQ(clock.ToBinary(c.local), c.binary);
        EXPECT_EQ(clock.FromBinary(c.binary), c.local);
        EXPECT_EQ(clock.ToBinaryText(c.local), std::to_string(c.binary));
        DateTime parsed;
        ASSERT_TRUE(clock.ParseBinaryText(clock.ToBinaryText(c.local), parsed));
        EXPECT_EQ(parsed, c.local);
    }
}

TEST(ClockTest, BinaryFormIsReadInTheReadersZone) {
    // Saved at 2024-01-01 02:00 in UTC+2, read back in UTC-5: the same instant.
    const int64_t binary = FixedClock(120).ToBinary(DateTime(2024, 1, 1, 2, 0, 0));
    // 02:00 in UTC+2 is midnight UTC, which is 19:00 of the day before in UTC-5.
    EXPECT_EQ(FixedClock(-300).FromBinary(binary), DateTime(2023, 12, 31, 19, 0, 0));
    // Sub-second ticks are kept.
    const DateTime precise = DateTime(2024, 5, 5, 5, 5, 5, 5).AddSeconds(0.0000003);
    // The added 0.0000003 s is three ticks, the finest detail a DateTime holds, so rounding to
    // milliseconds anywhere on the way would show here.
    EXPECT_EQ(FixedClock(330).FromBinary(FixedClock(330).ToBinary(precise)), precise);
}

TEST(ClockTest, BinaryFormWithoutLocalMarker) {
    const int64_t ticks = DateTime(2024, 1, 1).Ticks();
    // Bit 62 marks the ticks as UTC, so reading them adds the reader's offset: midnight becomes
    // 02:00 in UTC+2. With neither marker bit the ticks are taken as local time and come back
    // unchanged in any zone.
    const int64_t utcKind = ticks | 0x4000000000000000LL;
    EXPECT_EQ(FixedClock(120).FromBinary(utcKind), DateTime(2024, 1, 1, 2, 0, 0));
    EXPECT_EQ(FixedClock(120).FromBinary(ticks), DateTime(2024, 1, 1));
    DateTime parsed;
    ASSERT_TRUE(FixedClock(-60).ParseBinaryText(std::to_string(utcKind), parsed));
    EXPECT_EQ(parsed, DateTime(2023, 12, 31, 23, 0, 0));
}

TEST(ClockTest, ParseBinaryTextRejectsBadText) {
    const Clock clock = FixedClock(0);
    const DateTime untouched(2000, 1, 1);
    // Parsing takes the whole text or nothing: no spaces, plus sign, fraction or trailing
    // character, and no number too large for 64 bits. A number that parses can still be refused
    // when its date is out of range.
    const std::string bad[] = {
        "",
        "abc",
        "-8584975396854775808x",
        " -8584975396854775808",
        "-8584975396854775808 ",
        "+638396640000000000",
        "99999999999999999999",
        "1.5",
        // Unspecified kind with ticks past 9999-12-31.
        std::to_string(DateTime::MaxTicks + 1),
        // Local marker with an instant far past the range.
        std::to_string(static_cast<int64_t>(0x8000000000000000ULL | (DateTime::MaxTicks + 10 * DateTime::TicksPerDay))),
    };
    for (const std::string& text : bad) {
        DateTime out = untouched;
        EXPECT_FALSE(clock.ParseBinaryText(text, out)) << text;
        // A failed parse must leave the caller's value alone, so a default set beforehand
        // survives.
        EXPECT_EQ(out, untouched) << text;
    }
}

// Runs with the process zone set to US Eastern rules (a POSIX rule, so no
// zone database is needed), restoring the previous zone afterwards.
class SystemZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // POSIX counts hours west of Greenwich, so EST5 means UTC-5. Daylight time runs from the
        // second Sunday of March to the first Sunday of November, changing at 02:00, the default
        // hour.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        // The C library takes over a changed TZ for certain only after tzset, so both SetUp and
        // TearDown call it after touching the variable.
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // Empty when TZ was not set at all, which differs from being set to an empty text: the first
    // is undone with unsetenv, the second with setenv.
    std::optional<std::string> saved_;
};

TEST_F(SystemZoneTest, OffsetsFollowDaylightSaving) {
    const TimeZone zone = TimeZone::System();
    constexpr int64_t hour = 3600 * DateTime::TicksPerSecond;
    struct Case {
        const char* what;
        DateTime local;
        int64_t offset;
    };
    // On 2024-11-03 the local time 01:30 happens twice, and on 2024-03-10 the time 02:30 does not
    // happen. A local time alone cannot settle either case, so the rule is to take standard time,
    // -5 hours.
    const Case cases[] = {
        {"winter", DateTime(2024, 1, 15, 12, 0, 0), -5 * hour},
        {"summer", DateTime(2024, 7, 1, 12, 0, 0), -4 * hour},
        {"repeated hour takes standard time", DateTime(2024, 11, 3, 1, 30, 0), -5 * hour},
        {"skipped hour takes standard time", DateTime(2024, 3, 10, 2, 30, 0), -5 * hour},
        {"just after the skip", DateTime(2024, 3, 10, 3, 0, 0), -4 * hour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zone.UtcOffsetTicksForLocal(c.local.Ticks()), c.offset);
    }
    // The first 01:30 of the day the clocks go back is still daylight time.
    EXPECT_EQ(zone.UtcOffsetTicksForUtc(DateTime(2024, 11, 3, 5, 30, 0).Ticks()), -4 * hour);
    // From UTC there is no doubt: 05:30 is 01:30 at -4 hours, and an hour later 06:30 is 01:30
    // again at -5.
    EXPECT_EQ(zone.UtcOffsetTicksForUtc(DateTime(2024, 11, 3, 6, 30, 0).Ticks()), -5 * hour);
}

TEST_F(SystemZoneTest, BinaryFormUsesTheOffsetOfItsDate) {
    const Clock clock = Clock::Fixed(DateTime(2024, 1, 1), TimeZone::System());
    // The offset comes from the date converted, not from the clock's own January date: noon in
    // July is stored as 16:00 UTC, noon in January as 17:00 UTC.
    EXPECT_EQ(clock.ToBinary(DateTime(2024, 7, 1, 12, 0, 0)), -8584817572854775808LL);
    EXPECT_EQ(clock.ToBinary(DateTime(2024, 1, 15, 12, 0, 0)), -8584962688854775808LL);
    EXPECT_EQ(clock.FromBinary(-8584817572854775808LL), DateTime(2024, 7, 1, 12, 0, 0));
    // Both instants of the repeated 01:30 read back as 01:30.
    EXPECT_EQ(clock.FromBinary(-8584709950854775808LL), DateTime(2024, 11, 3, 1, 30, 0));
    // This number is 36,000,000,000 ticks, one hour, above the one before it, yet both show the
    // same local time.
    EXPECT_EQ(clock.FromBinary(-8584709914854775808LL), DateTime(2024, 11, 3, 1, 30, 0));
}

TEST_F(SystemZoneTest, RealClockShowsLocalSystemTime) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, hence the two additions.
    const DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec);
    Clock clock = Clock::Real();
    // The expected time was read first and has its fraction cut off, so the clock should be 0 to 1
    // second ahead. The range centres on 0.5 and leaves room for a slow machine.
    EXPECT_NEAR(clock.Now().SecondsSince(expected), 0.5, 2.0);

    // Setting and advancing shift the real clock, which keeps running.
    clock.SetNow(DateTime(2030, 5, 5, 10, 0, 0));
    clock.Advance(90);
    EXPECT_NEAR(clock.Now().SecondsSince(DateTime(2030, 5, 5, 10, 1, 30)), 0.0, 2.0);
}

TEST(ClockTest, FixedClockMovesOnlyWhenTold) {
    Clock clock = Clock::Fixed(DateTime(2024, 12, 31, 23, 59, 59), TimeZone::Fixed(60));
    EXPECT_EQ(clock.Now(), DateTime(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(clock.zone().UtcOffsetTicksForUtc(0), 3600 * DateTime::TicksPerSecond);

    // Sixty frames of 1/60 s add up to exactly one second.
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
    // A frame of 1/60 s is 166,666.67 ticks. Rounding each one alone would give 60 x 166,667 =
    // 10,000,020 ticks, 20 too many for a second, so the clock has to carry the remainder from
    // step to step.
    EXPECT_EQ(clock.Now(), DateTime(2025, 1, 1));
    EXPECT_EQ(clock.Now().DateText(), "2025-01-01");
    clock.Advance(-86400);
    EXPECT_EQ(clock.Now(), DateTime(2024, 12, 31));

    clock.SetNow(DateTime(2026, 2, 3, 4, 5, 6));
    EXPECT_EQ(clock.Now(), DateTime(2026, 2, 3, 4, 5, 6));
}

TEST(ClockTest, StepsRoundHalfAwayFromZeroAndCarryTheRestExactly) {
    // Each step's ticks are its exact tick count plus the carried rest, rounded
    // half away from zero; the model below does the same with std::round.
    // 2^-8 s is 39,062.5 ticks exactly, 2^-9 s 19,531.25: halves that are truly halves.
    const double steps[] = {0x1p-8, 0x1p-8,  -0x1p-8, -0x1p-8, 0x1p-9, -0x1p-9, 0x1p-8, 1.0 / 60, 0.5e-7,
                            -2.5e-7, -1e-12, 1.0 / 3, 1e9,     -1e9,    3.7e8,  -0.0};
    // The expected ticks are kept as an integer next to the clock and compared after each step, so
    // a wrong rounding is reported at the step that caused it.
    const DateTime start(2000, 1, 1);
    Clock clock = Clock::Fixed(start);
    int64_t ticks = start.Ticks();
    double rest = 0;
    for (double step : steps) {
        SCOPED_TRACE(step);
        clock.Advance(step);
        const double exact = step * static_cast<double>(DateTime::TicksPerSecond) + rest;
        const double whole = std::round(exact);
        ticks += static_cast<int64_t>(whole);
        // The first step of 39,062.5 ticks rounds to 39,063 and leaves -0.5. The second then comes
        // to exactly 39,062, so together they make the true 78,125. The two negative steps mirror
        // this and bring the clock back to its start.
        rest = exact - whole;
        EXPECT_EQ(clock.Now().Ticks(), ticks);
    }
}

TEST(ClockTest, ATimePastTheRangeShowsTheLastDayAndTheClockComesBackFromIt) {
    for (Clock clock : {Clock::Fixed(DateTime(9999, 12, 31, 23, 59, 0)), Clock::Real()}) {
        SCOPED_TRACE(clock.real() ? "real" : "fixed");
        clock.SetNow(DateTime(9999, 12, 31, 23, 59, 0));
        clock.Advance(86400.0 * 400);  // the year 10001
        // Exact equality holds even for the real clock, since any time past the end shows as the
        // last tick.
        EXPECT_EQ(clock.Now(), DateTime(DateTime::MaxTicks));
        EXPECT_EQ(clock.Now().DateText(), "9999-12-31");
        clock.SetNow(DateTime(2026, 2, 3));
        EXPECT_NEAR(clock.Now().SecondsSince(DateTime(2026, 2, 3)), 0.0, 2.0);
    }
    Clock early = Clock::Fixed(DateTime(1, 1, 1));
    // The lower end is held the same way: a minute before year 1 shows as tick 0.
    early.Advance(-60);
    EXPECT_EQ(early.Now(), DateTime(0));
}

TEST(ClockTest, CultureTextRoundTrips) {
    struct Case {
        DateTime local;
        const char* text;
    };
    // Hours run from 1 to 12, so midnight is written 12 AM and noon 12 PM; the year has four
    // digits, and month, day and hour get no leading zero.
    const Case cases[] = {
        {DateTime(2026, 12, 23, 13, 5, 9), "12/23/2026 1:05:09 PM"},
        {DateTime(2024, 1, 1, 0, 0, 0), "1/1/2024 12:00:00 AM"},
        {DateTime(2024, 1, 1, 12, 0, 0), "1/1/2024 12:00:00 PM"},
        {DateTime(2024, 2, 29, 23, 59, 59), "2/29/2024 11:59:59 PM"},
        {DateTime(2024, 7, 4, 9, 30, 0), "7/4/2024 9:30:00 AM"},
        {DateTime(1, 1, 1, 11, 0, 0), "1/1/0001 11:00:00 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Clock::ToCultureText(c.local), c.text);
        DateTime parsed;
        ASSERT_TRUE(Clock::ParseCultureText(c.text, parsed));
        EXPECT_EQ(parsed, c.local);
    }
    // Milliseconds are not part of the text.
    DateTime parsed;
    // 750 ms are dropped, not rounded up to the next second.
    ASSERT_TRUE(Clock::ParseCultureText(Clock::ToCultureText(DateTime(2024, 3, 3, 3, 3, 3, 750)), parsed));
    EXPECT_EQ(parsed, DateTime(2024, 3, 3, 3, 3, 3));
    // Leading zeros are read too.
    ASSERT_TRUE(Clock::ParseCultureText("01/02/2024 03:04:05 PM", parsed));
    EXPECT_EQ(parsed, DateTime(2024, 1, 2, 15, 4, 5));
}

TEST(ClockTest, ParseCultureTextRejectsBadText) {
    // Nearly every entry is a valid text with one thing wrong: a day the month lacks, hour 0 or
    // 13, a one-digit minute, a year without exactly four digits, small letters or a stray space.
    // 2/29 fails for 2023 but is accepted for 2024 in the round trip test.
    const char* bad[] = {
        "",
        "12/23/2026",
        "12/23/2026 1:05:09",
        "13/1/2024 1:00:00 PM",
        "0/1/2024 1:00:00 PM",
        "2/30/2024 1:00:00 PM",
        "2/29/2023 1:00:00 PM",
        "1/0/2024 1:00:00 PM",
        "1/1/0000 1:00:00 PM",
        "1/1/24 1:00:00 PM",
        "1/1/20245 1:00:00 PM",
        "123/1/2024 1:00:00 PM",
        "1/1/2024 0:00:00 AM",
        "1/1/2024 13:00:00 PM",
        "1/1/2024 1:60:00 PM",
        "1/1/2024 1:00:60 PM",
        "1/1/2024 1:0:00 PM",
        "1/1/2024 1:00:00 pm",
        "1/1/2024 1:00:00 XM",
        "1/1/2024 1:00:00 PM ",
        " 1/1/2024 1:00:00 PM",
        "1/1/2024  1:00:00 PM",
        "-1/1/2024 1:00:00 PM",
        "2024-01-01 13:00:00",
    };
    const DateTime untouched(2000, 1, 1);
    for (const char* text : bad) {
        DateTime out = untouched;
        EXPECT_FALSE(Clock::ParseCultureText(text, out)) << text;
        EXPECT_EQ(out, untouched) << text;
    }
}

}  // namespace
