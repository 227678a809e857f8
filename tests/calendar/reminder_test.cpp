// Reminders that come back every year, held against dates worked out by hand
// from the published new-moon dates (2023 闰二月初一 = 03-22, 2025 闰六月初一
// = 07-25, 2033 闰十一月初一 = 12-22, 2025 春节 = 01-29).

#include "calendar/reminder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumeo {
namespace {

// Builds a lunar rule. Fields not set here keep the defaults of ReminderRule.
ReminderRule Lunar(int month, int day, bool leap = false) {
    ReminderRule rule;
    rule.kind = ReminderDateKind::kLunar;
    rule.month = month;
    rule.day = day;
    rule.leapMonth = leap;
    return rule;
}

// Builds a Gregorian rule. The leap flag keeps its default.
ReminderRule Gregorian(int month, int day) {
    ReminderRule rule;
    rule.kind = ReminderDateKind::kGregorian;
    rule.month = month;
    rule.day = day;
    return rule;
}

// ruleYear is the year the rule is evaluated for. For lunar rules it is the lunar year, whose day
// can fall in the next Gregorian year. An empty expected value means no occurrence.
struct OccurrenceCase {
    const char* what;
    ReminderRule rule;
    int ruleYear;
    std::optional<CivilDay> expected;
};

TEST(ReminderOccurrence, FallsOnTheDayWorkedOutByHand) {
    // A leap flag in a year without that leap month uses the ordinary month. Day 30 in a 29-day
    // month falls on day 29, and Gregorian 02-29 falls on 02-28 in a common year. Results outside
    // the tables, and invalid rules, give no occurrence.
    const OccurrenceCase cases[] = {
        {"闰二月初十 in 2023, which has 闰二月", Lunar(2, 10, true), 2023, CivilDay{2023, 3, 31}},
        {"二月初十 in 2023 stays in the ordinary month", Lunar(2, 10), 2023, CivilDay{2023, 3, 1}},
        {"闰二月初十 in 2024, no leap: the ordinary month", Lunar(2, 10, true), 2024, CivilDay{2024, 3, 19}},
        {"闰六月三十 in 2025: the leap month has 29 days", Lunar(6, 30, true), 2025, CivilDay{2025, 8, 22}},
        {"六月三十 in 2025: the ordinary month has 30", Lunar(6, 30), 2025, CivilDay{2025, 7, 24}},
        {"闰冬月初六 in 2033", Lunar(11, 6, true), 2033, CivilDay{2033, 12, 27}},
        {"冬月初六 in 2033 stays in the ordinary month", Lunar(11, 6), 2033, CivilDay{2033, 11, 27}},
        {"闰六月初一 in 2023, whose leap is 二月", Lunar(6, 1, true), 2023, CivilDay{2023, 7, 18}},
        {"八月十五 in 2024", Lunar(8, 15), 2024, CivilDay{2024, 9, 17}},
        {"正月三十 in 2024: 正月 has 29 days", Lunar(1, 30), 2024, CivilDay{2024, 3, 9}},
        {"腊月二十 of lunar 2024 falls in 2025", Lunar(12, 20), 2024, CivilDay{2025, 1, 19}},
        {"腊月三十 of lunar 2024: 廿九, the eve of 2025-01-29", Lunar(12, 30), 2024, CivilDay{2025, 1, 28}},
        {"Gregorian 02-29 in the common year 2023", Gregorian(2, 29), 2023, CivilDay{2023, 2, 28}},
        {"Gregorian 02-29 in the leap year 2024", Gregorian(2, 29), 2024, CivilDay{2024, 2, 29}},
        {"Gregorian 05-20", Gregorian(5, 20), 2025, CivilDay{2025, 5, 20}},
        {"Gregorian 12-31 in the last year", Gregorian(12, 31), 2048, CivilDay{2048, 12, 31}},
        {"Gregorian before the span", Gregorian(5, 20), 1900, std::nullopt},
        {"Gregorian after the span", Gregorian(1, 1), 2049, std::nullopt},
        {"lunar 1900, before the tables", Lunar(12, 20), 1900, std::nullopt},
        {"腊月 of lunar 2048 falls in 2049", Lunar(12, 1), 2048, std::nullopt},
        {"an invalid rule: 闰正月 never occurs", Lunar(1, 5, true), 2024, std::nullopt},
    };
    for (const OccurrenceCase& each : cases)
        EXPECT_EQ(ReminderOccurrenceIn(each.rule, each.ruleYear), each.expected) << each.what;
}

TEST(ReminderOccurrence, ThirtiethFallsOnTheLastDayOfEveryShortMonth) {
    for (int year = 1901; year <= 2047; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto thirtieth = ReminderOccurrenceIn(Lunar(month, 30), year);
            const auto twentyNinth = ReminderOccurrenceIn(Lunar(month, 29), year);
            ASSERT_TRUE(thirtieth && twentyNinth) << year << "-" << month;
            // Day 30 must land on day 29 itself in a 29-day month, or on the next day in a 30-day
            // month. Years stop at 2047 because the 腊月 of lunar 2048 falls in 2049.
            EXPECT_LE(DaysFromTo(*twentyNinth, *thirtieth), 1) << year << "-" << month;
            EXPECT_GE(DaysFromTo(*twentyNinth, *thirtieth), 0) << year << "-" << month;
        }
    }
}

TEST(ReminderOccurrence, NextOccurrencesCrossTheLunarYearBoundary) {
    const ReminderRule la20 = Lunar(12, 20);
    // Lunar 2024's 腊月二十 falls in January 2025, so from 2025-01-01 it comes first, tagged with rule
    // year 2024, ahead of lunar 2025's in 2026.
    EXPECT_EQ(ReminderOccurrencesFrom(la20, {2025, 1, 1}, 2),
              (std::vector<ReminderOccurrence>{{2024, {2025, 1, 19}}, {2025, {2026, 2, 7}}}));
    EXPECT_EQ(ReminderOccurrencesFrom(la20, {2025, 1, 19}, 1), (std::vector<ReminderOccurrence>{{2024, {2025, 1, 19}}}))
        << "the day itself counts";
    // One day later, only the next lunar year's occurrence remains.
    EXPECT_EQ(ReminderOccurrencesFrom(la20, {2025, 1, 20}, 1), (std::vector<ReminderOccurrence>{{2025, {2026, 2, 7}}}));
}

TEST(ReminderOccurrence, NextOccurrencesStopWhereTheTablesEnd) {
    // Only lunar 2047 and 2048 remain, so two results even though five were asked for.
    EXPECT_EQ(ReminderOccurrencesFrom(Lunar(8, 15), {2047, 1, 1}, 5).size(), 2U);
    // Gregorian 2046's 05-20 is already past, leaving 2047 and 2048.
    EXPECT_EQ(ReminderOccurrencesFrom(Gregorian(5, 20), {2046, 6, 1}, 5).size(), 2U);
    EXPECT_TRUE(ReminderOccurrencesFrom(Lunar(8, 15), {1901, 1, 1}, 3).empty()) << "1901-01 is in lunar 1900";
    EXPECT_TRUE(ReminderOccurrencesFrom(Gregorian(5, 20), {1900, 1, 1}, 3).empty());
    // A count of zero returns nothing.
    EXPECT_TRUE(ReminderOccurrencesFrom(Gregorian(5, 20), {2025, 1, 1}, 0).empty());
}

TEST(ReminderOccurrence, OccurrencesInAGregorianYearComeFromBothLunarYears) {
    // A lunar rule is placed in a Gregorian year by the day it falls on, so 2025's match comes
    // from lunar 2024 and 2026's from lunar 2025.
    EXPECT_EQ(ReminderOccurrencesInYear(Lunar(12, 20), 2025), (std::vector<ReminderOccurrence>{{2024, {2025, 1, 19}}}));
    EXPECT_EQ(ReminderOccurrencesInYear(Lunar(12, 20), 2026), (std::vector<ReminderOccurrence>{{2025, {2026, 2, 7}}}));
    // The clamped 02-28 still counts as that year's occurrence.
    EXPECT_EQ(ReminderOccurrencesInYear(Gregorian(2, 29), 2023),
              (std::vector<ReminderOccurrence>{{2023, {2023, 2, 28}}}));
    // 2049 is past the span, so there is none.
    EXPECT_TRUE(ReminderOccurrencesInYear(Gregorian(2, 29), 2049).empty());
}

// A reminder is due from leadDays before its day through the day itself. With a lead of 3 and the
// day 09-17, that is 09-14 to 09-17.
TEST(ReminderDue, WithinTheLeadOnly) {
    ReminderRule rule = Lunar(8, 15);  // 2024-09-17
    rule.leadDays = 3;
    EXPECT_FALSE(DueReminderOccurrence(rule, {2024, 9, 13}));
    EXPECT_TRUE(DueReminderOccurrence(rule, {2024, 9, 14}));
    EXPECT_TRUE(DueReminderOccurrence(rule, {2024, 9, 17}));
    EXPECT_FALSE(DueReminderOccurrence(rule, {2024, 9, 18}));
    rule.leadDays = 0;
    EXPECT_FALSE(DueReminderOccurrence(rule, {2024, 9, 16}));
    // A due result carries both the rule year and the day.
    EXPECT_EQ(DueReminderOccurrence(rule, {2024, 9, 17}), (ReminderOccurrence{2024, {2024, 9, 17}}));
}

TEST(ReminderOnDay, ListsTheRemindersOfADayWithTheirYear) {
    Reminder mid{1, "中秋", Lunar(8, 15)};
    Reminder la{2, "腊月二十", Lunar(12, 20)};
    Reminder may{3, "纪念日", Gregorian(5, 20)};
    const std::vector<Reminder> all = {mid, la, may};
    const auto onMid = RemindersOnDay(all, {2024, 9, 17});
    ASSERT_EQ(onMid.size(), 1U);
    EXPECT_EQ(onMid[0].reminder->title, "中秋");
    EXPECT_EQ(onMid[0].ruleYear, 2024);
    const auto onLa = RemindersOnDay(all, {2025, 1, 19});
    ASSERT_EQ(onLa.size(), 1U);
    // The entry found on 2025-01-19 is the lunar 2024 occurrence of 腊月二十.
    EXPECT_EQ(onLa[0].ruleYear, 2024) << "the lunar year before";
    // No rule falls on 05-21.
    EXPECT_TRUE(RemindersOnDay(all, {2025, 5, 21}).empty());
    // 2049 is outside the span, so even the Gregorian rule gives nothing there.
    EXPECT_TRUE(RemindersOnDay(all, {2049, 5, 20}).empty());
}

TEST(ReminderRuleCheck, RangesAndLeapMonths) {
    // A leap flag is valid only for months where LunarMonthHasLeap holds, and lunar days must be
    // 1-30. Gregorian days must exist in some year, so 02-29 passes while 02-30 and 04-31 fail.
    EXPECT_TRUE(IsValidReminderRule(Lunar(11, 30, true)));
    EXPECT_FALSE(IsValidReminderRule(Lunar(1, 1, true))) << "no 闰正月 in 1901-2048";
    EXPECT_FALSE(IsValidReminderRule(Lunar(12, 1, true))) << "no 闰腊月 in 1901-2048";
    EXPECT_FALSE(IsValidReminderRule(Lunar(13, 1)));
    EXPECT_FALSE(IsValidReminderRule(Lunar(5, 31)));
    EXPECT_FALSE(IsValidReminderRule(Lunar(5, 0)));
    EXPECT_TRUE(IsValidReminderRule(Gregorian(2, 29)));
    EXPECT_FALSE(IsValidReminderRule(Gregorian(2, 30)));
    EXPECT_FALSE(IsValidReminderRule(Gregorian(4, 31)));
    ReminderRule lead = Gregorian(5, 20);
    lead.leadDays = 2;
    // leadDays is checked as well, and a lead of 2 on this rule is rejected.
    EXPECT_FALSE(IsValidReminderRule(lead));
    EXPECT_TRUE(LunarMonthHasLeap(11));
    EXPECT_FALSE(LunarMonthHasLeap(1));
}

TEST(ReminderWords, DateAndTitle) {
    // Lunar rules are written with the month name and the day name. Gregorian rules are written as
    // month and day numbers.
    EXPECT_EQ(ReminderDateWords(Lunar(8, 15)), "农历八月十五");
    EXPECT_EQ(ReminderDateWords(Lunar(2, 10, true)), "农历闰二月初十");
    EXPECT_EQ(ReminderDateWords(Gregorian(5, 20)), "每年 5月20日");

    ReminderRule birthday = Lunar(8, 15);
    EXPECT_EQ(ReminderTitleInYear("妈妈生日", birthday, 2025), "妈妈生日");
    birthday.firstYear = 1964;
    // With firstYear set, the title gains an age: 2025 - 1964 = 61. In the first year itself,
    // nothing is added.
    EXPECT_EQ(ReminderTitleInYear("妈妈生日", birthday, 2025), "妈妈生日（61 岁）");
    EXPECT_EQ(ReminderTitleInYear("妈妈生日", birthday, 1964), "妈妈生日");
    ReminderRule wedding = Gregorian(5, 20);
    wedding.firstYear = 2022;
    wedding.count = ReminderCount::kYears;
    // With count set to kYears, the suffix becomes the nth year instead: 2025 - 2022 = 3.
    EXPECT_EQ(ReminderTitleInYear("结婚纪念日", wedding, 2025), "结婚纪念日（第 3 年）");
}

}  // namespace
}  // namespace lumeo
