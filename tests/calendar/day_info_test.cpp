/*
 * Checks DayInfo, which after SetDate holds the lunar year and month of the day and the seasonal
 * dates of the year: dog days, plum rain, winter solstices and start of autumn. DayInfo builds a
 * DayLabel from these dates. Dog-day labels count ten-day periods from dogDaysStart, with a middle
 * period of ten or twenty days. Nine-nines labels count nine-day periods from the winter solstice,
 * and plum-rain days add " 入梅" or " 出梅". Term days count from the local day of the term's instant
 * in the zone given to SetDate.
 */
#include "calendar/day_info.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/date_time.h"
#include "tests/support/fixed_offset_term_zone.h"

namespace lumeo {
namespace {

std::string Day(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    return std::to_string(p.year) + "-" + std::to_string(p.month) + "-" + std::to_string(p.day);
}

// Each case is set at 12:00 on its day, in the default zone.
DayInfo At(int year, int month, int day) {
    DayInfo info;
    info.SetDate(MakeDateTime(year, month, day, 12, 0, 0));
    return info;
}

TEST(DayInfo, Dates2014) {
    const DayInfo info = At(2014, 10, 24);
    EXPECT_EQ(info.year(), 2014);
    EXPECT_EQ(info.lunarYear(), 2014);
    EXPECT_EQ(info.lunarMonth(), 9);  // the leap ninth month; the flag is not kept
    EXPECT_EQ(Day(info.dogDaysStart()), "2014-7-18");
    EXPECT_EQ(Day(info.lastDogPeriodStart()), "2014-8-7");
    EXPECT_EQ(Day(info.plumRainStart()), "2014-6-14");
    EXPECT_EQ(Day(info.plumRainEnd()), "2014-7-11");
    EXPECT_EQ(Day(info.lastWinterSolstice()), "2013-12-22");
    EXPECT_EQ(Day(info.winterSolstice()), "2014-12-22");
    EXPECT_EQ(Day(info.autumnBegins()), "2014-8-7");
    // Computed dates keep the time of day of their term.
    EXPECT_NE(info.dogDaysStart(), DateOf(info.dogDaysStart()));
    EXPECT_EQ(info.SeasonSummary(),
              "今年入伏：2014年7月18日  入梅：2014年6月14日  出梅：2014年7月11日  进九：2014年12月22日");
}

// Here the middle period is twenty days: 8-16 is thirty days after 7-17, against twenty days in
// 2014 (7-18 to 8-7).
TEST(DayInfo, LastDogPeriodOf2016StartsThirtyDaysIn) {
    const DayInfo info = At(2016, 8, 1);
    EXPECT_EQ(Day(info.lastDogPeriodStart()), "2016-8-16");
    EXPECT_EQ(DaysBetween(info.dogDaysStart(), info.lastDogPeriodStart()), 30);
}

// 夏至 2019 falls after 23:00, so it is counted from the next day's stem.
TEST(DayInfo, SummerSolsticeLateIn2019IsCountedFromTheNextDay) {
    const DayInfo info = At(2019, 7, 1);
    EXPECT_EQ(Day(info.dogDaysStart()), "2019-7-11");
    EXPECT_EQ(DaysBetween(info.dogDaysStart(), info.lastDogPeriodStart()), 31);
    for (int v = 10; v <= 30; ++v) {
        EXPECT_EQ(At(2019, 7, 11 + v).DayLabel(true), "") << v;
    }
    EXPECT_EQ(At(2019, 7, 20).DayLabel(true), "初伏第十天");
    EXPECT_EQ(At(2019, 8, 11).DayLabel(true), "末伏第二天");  // v = 31
    EXPECT_EQ(At(2019, 8, 19).DayLabel(true), "末伏第十天");
    EXPECT_EQ(At(2019, 8, 20).DayLabel(true), "末伏第一天");  // v = 40, still inside A + 10
    EXPECT_EQ(At(2019, 8, 21).DayLabel(true), "");
}

TEST(DayInfo, HorizontalLabels) {
    struct Case {
        int year, month, day;
        const char* label;
    };
    // In 2014 each dog-day period is ten days long from 7-18. The nine-nines run from 12-22, so
    // 2015-02-18 is day 59, the fifth of 七九 (days 55 to 63), and 2015-03-12 is day 81, the last.
    constexpr Case kCases[] = {
        {2014, 7, 17, ""},
        {2014, 7, 18, "初伏第一天"},
        {2014, 7, 27, "初伏第十天"},
        {2014, 7, 28, "中伏第一天"},
        {2014, 8, 6, "中伏第十天"},
        {2014, 8, 7, "末伏第一天"},
        {2014, 8, 16, "末伏第十天"},
        {2014, 8, 17, ""},
        {2016, 7, 27, "中伏第一天"},
        {2016, 8, 15, "中伏第二十天"},
        {2016, 8, 16, "末伏第一天"},
        {2014, 6, 14, " 入梅"},
        {2014, 7, 11, " 出梅"},
        {2014, 12, 21, ""},
        {2014, 12, 22, "初九第一天"},
        {2014, 12, 30, "初九第九天"},
        {2014, 12, 31, "二九第一天"},
        {2015, 1, 1, "二九第二天"},
        {2015, 2, 18, "七九第五天"},  // lunar 2014 腊月, still before the lunar new year
        {2015, 2, 19, "七九第六天"},  // lunar 2015 正月
        {2015, 3, 12, "九九第九天"},
        {2015, 3, 13, ""},
        {2014, 10, 24, ""},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(At(c.year, c.month, c.day).DayLabel(true), c.label) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(DayInfo, CountsFromTheLocalDayOfTheTermInstant) {
    // 冬至 2018 is 12-22 06:22:42 in China, 12-21 17:22:42 thirteen hours behind.
    const FixedOffsetTermZone zone(-13);
    struct Case {
        int day;
        const char* label;
    };
    // With 冬至 on the local 12-21, day 21 is the first of 初九 and day 30 begins 二九, while day 20
    // comes before it.
    const Case kCases[] = {{20, ""}, {21, "初九第一天"}, {29, "初九第九天"}, {30, "二九第一天"}};
    for (const Case& c : kCases) {
        DayInfo info;
        info.SetDate(MakeDateTime(2018, 12, c.day, 12), zone);
        EXPECT_EQ(info.DayLabel(true), c.label) << c.day;
    }
}

TEST(DayInfo, PlumRainDaysAddToTheDogDayLabel) {
    // 出梅 (the first 未 day on or after 小暑) can fall on a dog day.
    for (int year = 1902; year <= 2048; ++year) {
        const DayInfo info = At(year, 7, 1);
        // Years whose 出梅 falls before dogDaysStart are skipped; only the first year that qualifies
        // is checked, and then the test returns.
        if (DaysBetween(info.dogDaysStart(), info.plumRainEnd()) < 0) continue;
        DayInfo onEnd;
        onEnd.SetDate(info.plumRainEnd());
        const std::string label = onEnd.DayLabel(true);
        // " 出梅" is seven bytes of UTF-8; the label must end with it and hold a dog-day label in
        // front of it.
        EXPECT_EQ(label.substr(label.size() - std::string(" 出梅").size()), " 出梅") << year;
        EXPECT_GT(label.size(), std::string(" 出梅").size()) << year;
        return;
    }
    FAIL() << "no year with 出梅 in the dog days";
}

TEST(DayInfo, VerticalLabelPutsEachCharacterOnItsOwnLine) {
    // Vertical labels end every character with CRLF, the leading blank included; an empty label
    // stays empty.
    EXPECT_EQ(At(2014, 7, 18).DayLabel(false), "初\r\n伏\r\n第\r\n一\r\n天\r\n");
    EXPECT_EQ(At(2014, 6, 14).DayLabel(false), " \r\n入\r\n梅\r\n");
    EXPECT_EQ(At(2014, 8, 17).DayLabel(false), "");
}

// Outside the tables nothing is known, and nothing breaks.
TEST(DayInfo, DaysOutsideTheTablesHaveNoLunarDate) {
    // The test starts from a day that has a label, so the checks below also show that a later
    // SetDate clears the earlier day's values.
    DayInfo info = At(2014, 12, 22);
    info.SetDate(MakeDateTime(2060, 12, 30));
    EXPECT_EQ(info.lunarYear(), 0);
    EXPECT_EQ(info.lunarMonth(), 0);
    EXPECT_EQ(info.year(), 2060);
    info.SetDate(MakeDateTime(1850, 1, 1));
    EXPECT_EQ(info.autumnBegins(), kNoDate);
    EXPECT_EQ(info.DayLabel(true), "");
}

}  // namespace
}  // namespace lumeo
