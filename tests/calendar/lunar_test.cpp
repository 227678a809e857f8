/*
 * Tests the lunar calendar functions against hand-picked dates, against the step-by-step reference
 * conversions over the whole span, and through round trips. The exhaustive tests visit every
 * Gregorian day from 1900 to 2049 and every lunar year, month, day and leap combination in and
 * just around the valid ranges. This way, out-of-range and nonexistent inputs must fail in both
 * implementations alike. The remaining tests pin down the month-length, year-length, leap-month
 * and day-count readers and the Chinese month and day names.
 */
#include "calendar/lunar.h"

#include <gtest/gtest.h>

#include "calendar/date_time.h"
#include "tests/calendar/lunar_reference.h"

namespace lumeo {
namespace {

struct LunarCase {
    int year, month, day;  // Gregorian
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
};

TEST(SolarToLunar, ConvertsKnownDays) {
    // Covers the first and last convertible days and both sides of lunar new years. It also covers
    // both sides of a leap-month start: 2014-10-23 is the last day of ordinary month 9, and
    // 2014-10-24 is the first of leap month 9.
    constexpr LunarCase kCases[] = {
        {1901, 2, 19, 1901, 1, 1, false},  {2048, 12, 31, 2048, 11, 27, false}, {2014, 1, 30, 2013, 12, 30, false},
        {2014, 1, 31, 2014, 1, 1, false},  {2014, 10, 24, 2014, 9, 1, true},    {2014, 11, 22, 2014, 10, 1, false},
        {1984, 2, 2, 1984, 1, 1, false},   {2000, 2, 5, 2000, 1, 1, false},     {2020, 1, 25, 2020, 1, 1, false},
        {2023, 1, 22, 2023, 1, 1, false},  {2033, 1, 31, 2033, 1, 1, false},    {2048, 2, 14, 2048, 1, 1, false},
        {2033, 12, 22, 2033, 11, 1, true}, {2014, 10, 23, 2014, 9, 30, false},
    };
    for (const LunarCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        // A time of day is attached to show that only the date counts.
        const std::optional<LunarDate> lunar = SolarToLunar(MakeDateTime(c.year, c.month, c.day, 13, 45, 10));
        ASSERT_TRUE(lunar);
        EXPECT_EQ(*lunar, (LunarDate{c.lunarYear, c.lunarMonth, c.lunarDay, c.leap}));
    }
}

TEST(SolarToLunar, NoneOutsideRange) {
    // The first date is the last second before the epoch day. kNoDate must also give no result.
    for (const DateTime date : {MakeDateTime(1901, 2, 18, 23, 59, 59), MakeDateTime(2049, 1, 1),
                                MakeDateTime(1900, 6, 1), MakeDateTime(3000, 1, 1), kNoDate}) {
        EXPECT_FALSE(SolarToLunar(date)) << SplitDateTime(date).year;
    }
}

// Every Gregorian day from 1900 to 2049 against the month-by-month walk, and
// every convertible day back again.
TEST(SolarToLunar, MatchesTheStepwiseWalkAndRoundTripsOverTheWholeRange) {
    int converted = 0;
    for (DateTime date = MakeDateTime(1900, 1, 1); date <= MakeDateTime(2049, 12, 31); date = AddDays(date, 1)) {
        const DateTimeParts parts = SplitDateTime(date);
        const reference::LunarResult expected = reference::SolarToLunar(parts.year, parts.month, parts.day);
        const std::optional<LunarDate> lunar = SolarToLunar(date);
        // Both implementations must agree on whether a day converts at all, not only on the
        // result.
        ASSERT_EQ(lunar.has_value(), expected.ok) << parts.year << "-" << parts.month << "-" << parts.day;
        if (!lunar) continue;
        ++converted;
        ASSERT_EQ(*lunar, (LunarDate{expected.year, expected.month, expected.day, expected.leap}));
        // Each converted day must map back to the same Gregorian day.
        const std::optional<CivilDay> back = LunarToSolar(*lunar);
        ASSERT_TRUE(back);
        ASSERT_EQ(*back, (CivilDay{parts.year, parts.month, parts.day}));
    }
    // Exactly the days from 1901-02-19 through 2048-12-31 inclusive convert.
    EXPECT_EQ(converted, DaysBetween(MakeDateTime(1901, 2, 19), MakeDateTime(2048, 12, 31)) + 1);
}

// Every lunar date a caller could ask for, including months, days and leap
// flags that do not exist, against the day-by-day search.
TEST(LunarToSolar, MatchesTheDayByDaySearchForEveryQuestion) {
    // Each range reaches past its valid values (years 1900 and 2050, months 0 and 13, days -1 to
    // 32), so rejection is compared too.
    for (int lunarYear = 1900; lunarYear <= 2050; ++lunarYear) {
        for (int lunarMonth = 0; lunarMonth <= 13; ++lunarMonth) {
            for (int lunarDay = -1; lunarDay <= 32; ++lunarDay) {
                for (const bool leap : {false, true}) {
                    const reference::SolarResult expected =
                        reference::LunarToSolar(lunarYear, lunarMonth, lunarDay, leap);
                    const std::optional<CivilDay> day = LunarToSolar({lunarYear, lunarMonth, lunarDay, leap});
                    ASSERT_EQ(day.has_value(), expected.ok)
                        << lunarYear << "/" << lunarMonth << "/" << lunarDay << (leap ? " leap" : "");
                    if (expected.ok) {
                        ASSERT_EQ(*day, (CivilDay{expected.year, expected.month, expected.day}));
                    }
                }
            }
        }
    }
}

TEST(LunarToSolar, AnswersKnownQuestions) {
    struct Case {
        int lunarYear, lunarMonth, lunarDay;
        bool leap;
        bool ok;
        int year, month, day;
    };
    constexpr Case kCases[] = {
        {2014, 8, 1, true, true, 2014, 8, 25},      // no leap eighth month: the ordinary one is meant
        {2014, 9, 1, true, true, 2014, 10, 24},     // the leap ninth month
        {2014, 9, 1, false, true, 2014, 9, 24},     // the ordinary ninth month
        {1901, 1, 1, false, true, 1901, 2, 19},     // the epoch
        {2048, 11, 27, false, true, 2048, 12, 31},  // the last convertible day
        {2014, 1, 30, false, false, 0, 0, 0},       // lunar 2014 month 1 has 29 days
        {2048, 11, 28, false, false, 0, 0, 0},      // its Gregorian day is in 2049
        {2014, 1, 0, false, false, 0, 0, 0},       {2014, 1, 31, false, false, 0, 0, 0},
        {2014, 0, 1, false, false, 0, 0, 0},       {2014, 13, 1, false, false, 0, 0, 0},
        {1900, 1, 1, false, false, 0, 0, 0},       {2050, 1, 1, false, false, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.lunarYear << "/" << c.lunarMonth << "/" << c.lunarDay);
        const std::optional<CivilDay> day = LunarToSolar({c.lunarYear, c.lunarMonth, c.lunarDay, c.leap});
        EXPECT_EQ(day.has_value(), c.ok);
        // The date is compared only when a result was both expected and returned, so a missing one
        // is reported once, by the line above.
        if (c.ok && day) {
            EXPECT_EQ(*day, (CivilDay{c.year, c.month, c.day}));
        }
    }
}

TEST(LunarMonthDays, ReadsOrdinaryAndLeapMonths) {
    EXPECT_EQ(LunarMonthDays(2014, 9, true), 29);
    EXPECT_EQ(LunarMonthDays(2014, 9, false), 30);
    // A leap flag on a month that is not the year's leap month gives 0. So does any year or month
    // outside the table, as the last four lines check.
    EXPECT_EQ(LunarMonthDays(2014, 8, true), 0);
    EXPECT_EQ(LunarMonthDays(2014, 10, false), 30);  // after the leap month: bit 5
    EXPECT_EQ(LunarMonthDays(2014, 12, false), 30);  // bit 3
    EXPECT_EQ(LunarMonthDays(1901, 1, false), 29);
    EXPECT_EQ(LunarMonthDays(1901, 2, false), 30);
    EXPECT_EQ(LunarMonthDays(1901, 12, false), 29);
    EXPECT_EQ(LunarMonthDays(1900, 1, false), 0);
    EXPECT_EQ(LunarMonthDays(2050, 1, false), 0);
    EXPECT_EQ(LunarMonthDays(2014, 0, false), 0);
    EXPECT_EQ(LunarMonthDays(2014, 13, false), 0);
}

TEST(LunarYearDays, SumsTheMonthsAndIsZeroOutsideTheTable) {
    EXPECT_EQ(LunarYearDays(1901), 354);
    EXPECT_EQ(LunarYearDays(2014), 384);
    EXPECT_EQ(LunarYearDays(2049), 355);
    EXPECT_EQ(LunarYearDays(2050), 0);
    EXPECT_EQ(LunarYearDays(1900), 0);
    // Twelve-month years must last 353-355 days and thirteen-month years 383-385. For example,
    // 2014, with its leap ninth month, has 384.
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        const int days = LunarYearDays(year);
        if (LeapMonthOf(year) == 0) {
            EXPECT_TRUE(days >= 353 && days <= 355) << year;
        } else {
            EXPECT_TRUE(days >= 383 && days <= 385) << year;
        }
    }
}

// The result -1 marks a year outside the table, and 0 a year without a leap month.
TEST(LeapMonthOf, ReadsTheTableAndFailsOutsideIt) {
    EXPECT_EQ(LeapMonthOf(1901), 0);
    EXPECT_EQ(LeapMonthOf(1903), 5);
    EXPECT_EQ(LeapMonthOf(1984), 10);
    EXPECT_EQ(LeapMonthOf(2014), 9);
    EXPECT_EQ(LeapMonthOf(2033), 11);
    EXPECT_EQ(LeapMonthOf(2049), 0);
    EXPECT_EQ(LeapMonthOf(1900), -1);
    EXPECT_EQ(LeapMonthOf(2050), -1);
}

// Counts days from 1901-01-01 without validating, so out-of-range months and days roll over as
// shown and earlier dates are negative.
TEST(DaysSince1901, CountsGregorianDays) {
    EXPECT_EQ(DaysSince1901(1901, 1, 1), 0);
    EXPECT_EQ(DaysSince1901(1901, 2, 19), 49);
    EXPECT_EQ(DaysSince1901(1902, 1, 1), 365);
    EXPECT_EQ(DaysSince1901(2000, 3, 1), DaysBetween(MakeDateTime(1901, 1, 1), MakeDateTime(2000, 3, 1)));
    // Going past February 2100 checks that both counts agree on the century year.
    EXPECT_EQ(DaysSince1901(2100, 3, 1), DaysBetween(MakeDateTime(1901, 1, 1), MakeDateTime(2100, 3, 1)));
    EXPECT_EQ(DaysSince1901(2014, 2, 30), DaysSince1901(2014, 3, 2));  // the day is not validated
    EXPECT_EQ(DaysSince1901(1900, 12, 31), -1);
    EXPECT_EQ(DaysSince1901(2013, 13, 1), DaysSince1901(2014, 1, 1));  // months roll over into the years
    EXPECT_EQ(DaysSince1901(2014, 0, 1), DaysSince1901(2013, 12, 1));
}

TEST(LunarNames, WriteMonthsAndDays) {
    EXPECT_EQ(LunarMonthName(1, false), "正月");
    EXPECT_EQ(LunarMonthName(4, true), "闰四月");
    EXPECT_EQ(LunarMonthName(10, false), "十月");
    EXPECT_EQ(LunarMonthName(11, false), "冬月");
    EXPECT_EQ(LunarMonthName(12, false), "腊月");
    EXPECT_EQ(LunarMonthName(12, true), "闰腊月");
    // Month 13 is named like month 12, and month 0 gets an empty name.
    EXPECT_EQ(LunarMonthName(13, false), "腊月");
    EXPECT_EQ(LunarMonthName(0, false), "");

    // Day names change prefix at 11 and 21, while 10, 20 and 30 have their own forms. Days 0 and
    // 31 give an empty string.
    constexpr std::pair<int, const char*> kDays[] = {
        {1, "初一"},  {10, "初十"}, {11, "十一"}, {15, "十五"}, {19, "十九"}, {20, "二十"},
        {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {0, ""},      {31, ""},
    };
    for (const auto& [day, name] : kDays) EXPECT_EQ(LunarDayName(day), name) << day;
}

}  // namespace
}  // namespace lumeo
