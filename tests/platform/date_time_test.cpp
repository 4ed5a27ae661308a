/*
 * Pins down how DateTime converts between calendar fields and a count of 100 ns ticks from the
 * start of year 1, and how it carries, prints, adds and compares. Tick counts are written out as
 * literals and checked in both directions, so the same mistake in both conversions cannot cancel
 * out.
 */
#include "platform/clock/date_time.h"

#include <gtest/gtest.h>

#include "support/date_time_printer.h"

using platform::DateTime;

namespace {

TEST(DateTimeTest, FieldsAndTicksAgree) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        int64_t ticks;
    };
    // Chosen around the leap rules: 2000 and 2024 have a 29 February, 1900 has none. A millisecond
    // is 10,000 ticks.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000},
        {2024, 1, 1, 0, 0, 0, 0, 638'396'640'000'000'000},
        {2024, 2, 29, 23, 59, 59, 999, 638'448'479'999'990'000},
        {2000, 2, 29, 12, 0, 0, 0, 630'874'224'000'000'000},
        {1900, 3, 1, 0, 0, 0, 0, 599'317'056'000'000'000},
        {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Ticks(), c.ticks);
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
    }
    // 0.0009999 s is 9999 ticks, which takes the last case's count from ...999'990'000 to
    // ...999'999'999, the largest one.
    EXPECT_EQ(DateTime(DateTime::MaxTicks), DateTime(9999, 12, 31, 23, 59, 59, 999).AddSeconds(0.0009999));
}

TEST(DateTimeTest, OutOfRangeFieldsCarryOver) {
    EXPECT_EQ(DateTime(2023, 13, 1), DateTime(2024, 1, 1));
    // Day 0 is the day before the 1st, so the leap year decides between the 29th and the 28th.
    EXPECT_EQ(DateTime(2024, 3, 0), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 3, 0), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 1, 23, 59, 60), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime(2024, 0, 1), DateTime(2023, 12, 1));
}

TEST(DateTimeTest, DateTextIsZeroPadded) {
    EXPECT_EQ(DateTime(2024, 2, 9, 23, 59, 59).DateText(), "2024-02-09");
    EXPECT_EQ(DateTime(1, 1, 1).DateText(), "0001-01-01");
    EXPECT_EQ(DateTime(2026, 12, 23).DateText(), "2026-12-23");
}

TEST(DateTimeTest, ArithmeticAndComparison) {
    const DateTime base(2024, 12, 31, 23, 0, 0);
    EXPECT_EQ(base.AddSeconds(3600), DateTime(2025, 1, 1));
    EXPECT_EQ(base.AddSeconds(-0.5), DateTime(2024, 12, 31, 22, 59, 59, 500));
    // 31 days reach 31 January, 28 more 28 February, and the 60th day is 1 March.
    EXPECT_EQ(base.AddDays(60), DateTime(2025, 3, 1, 23, 0, 0));
    EXPECT_EQ(base.AddDays(-0.5), DateTime(2024, 12, 31, 11, 0, 0));

    EXPECT_DOUBLE_EQ(DateTime(2025, 1, 1).SecondsSince(base), 3600.0);
    EXPECT_DOUBLE_EQ(base.SecondsSince(DateTime(2025, 1, 1)), -3600.0);
    EXPECT_DOUBLE_EQ(base.AddSeconds(1.25).SecondsSince(base), 1.25);
    EXPECT_DOUBLE_EQ(DateTime(2024, 3, 1).SecondsSince(DateTime(2024, 2, 28)), 2 * 86400.0);

    // One tick is the smallest step that must still order two times.
    EXPECT_LT(base, base.AddSeconds(0.0000001));
    EXPECT_GT(base, DateTime(2024, 1, 1));
    EXPECT_EQ(base, DateTime(base.Ticks()));
    EXPECT_NE(base, base.AddSeconds(1));
}

}  // namespace
