/*
 * Checks the DateTime serial-day value, where 0.0 is 1899-12-30 at midnight and the fraction is
 * the time of day. The tests cover MakeDateTime and SplitDateTime round trips, rounding to the
 * nearest second, rollover of out-of-range fields, weekday numbering from Sunday as 1, day
 * arithmetic and leap-year rules.
 */
#include "calendar/date_time.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

TEST(DateTime, KnownValues) {
    EXPECT_EQ(MakeDateTime(1899, 12, 30), 0.0);
    // A year as early as 100 gives kNoDate instead of a serial.
    EXPECT_EQ(MakeDateTime(100, 1, 1), kNoDate);
    // 1899-12-31 is 1.0, so 1900-01-01 is 2.0.
    EXPECT_EQ(MakeDateTime(1900, 1, 1), 2.0);
    EXPECT_EQ(MakeDateTime(2014, 10, 2), 41914.0);
    EXPECT_EQ(MakeDateTime(2014, 10, 2, 12), 41914.5);
}

TEST(DateTime, SplitRoundTripsEverySecondOfADay) {
    for (int s = 0; s < 86400; ++s) {
        const DateTime value = MakeDateTime(2014, 10, 2, s / 3600, s / 60 % 60, s % 60);
        const DateTimeParts parts = SplitDateTime(value);
        ASSERT_EQ(parts.hour * 3600 + parts.minute * 60 + parts.second, s);
        ASSERT_EQ(parts.day, 2);
    }
}

TEST(DateTime, SplitRoundTripsEveryDayFrom1880To2079) {
    for (DateTime d = MakeDateTime(1880, 1, 1); d <= MakeDateTime(2079, 12, 31); d += 1) {
        const DateTimeParts p = SplitDateTime(d + 0.75);
        ASSERT_EQ(MakeDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second), d + 0.75);
    }
}

TEST(DateTime, RoundsToTheNearestSecond) {
    const DateTime value = MakeDateTime(1890, 3, 1, 23, 59, 59) + 0.4 / 86400;
    const DateTimeParts parts = SplitDateTime(value);
    EXPECT_EQ(parts.second, 59);
    EXPECT_EQ(SplitDateTime(value + 0.2 / 86400).day, 2);  // 59.6 s rounds into the next day
}

TEST(DateTime, OverflowingFieldsRollOver) {
    EXPECT_EQ(MakeDateTime(2014, 2, 30), MakeDateTime(2014, 3, 2));
    EXPECT_EQ(MakeDateTime(2014, 12, 31, 24), MakeDateTime(2015, 1, 1));
}

TEST(DateTime, WeekdayDateAndDayArithmetic) {
    EXPECT_EQ(WeekdayOf(MakeDateTime(2014, 10, 2, 13, 5, 9)), 5);  // Thursday
    EXPECT_EQ(WeekdayOf(MakeDateTime(2014, 10, 5)), 1);            // Sunday
    EXPECT_EQ(WeekdayOf(MakeDateTime(1899, 12, 29, 6)), 6);        // Friday, before the origin
    // DateOf floors: 1899-12-29 06:00 is -0.75, and its date is -1.0, not 0.0.
    EXPECT_EQ(DateOf(MakeDateTime(1899, 12, 29, 6)), -1.0);
    EXPECT_EQ(AddDays(MakeDateTime(2014, 12, 31, 8, 30), 1), MakeDateTime(2015, 1, 1, 8, 30));
    // DaysBetween compares calendar dates: 19 days and 2 hours apart still gives 20, the
    // difference of the two dates.
    EXPECT_EQ(DaysBetween(MakeDateTime(2014, 7, 18, 23), MakeDateTime(2014, 8, 7, 1)), 20);
}

TEST(DateTime, CalendarRules) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2016));
    EXPECT_EQ(DaysInMonth(2016, 2), 29);
    EXPECT_EQ(DaysInMonth(2014, 2), 28);
    // A month outside 1 to 12 has 0 days.
    EXPECT_EQ(DaysInMonth(2014, 13), 0);
}

}  // namespace
}  // namespace lumeo
