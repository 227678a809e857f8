#include "calendar/holidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/holiday_calendar.h"
#include "calendar/holiday_file.h"

namespace lumeo {
namespace {

// "休 春节" for a marked day, "-" for an unmarked one.
std::string MarkText(const std::optional<HolidayMark>& mark) {
    if (!mark) return "-";
    return std::string(DayKindText(mark->kind)) + " " + std::string(mark->name);
}

TEST(Holidays, KnownDaysFromTheNotices) {
    struct Case {
        int year, month, day;
        const char* mark;
    } const cases[] = {
        {2007, 12, 29, "班 元旦"},
        {2008, 1, 1, "休 元旦"},
        {2009, 10, 8, "休 国庆节、中秋节"},
        {2014, 4, 6, "休 清明节"},
        {2015, 9, 3, "休 抗战胜利70周年纪念日"},
        {2015, 9, 5, "休 抗战胜利70周年纪念日"},
        {2015, 9, 6, "班 抗战胜利70周年纪念日"},
        {2019, 5, 4, "休 劳动节"},
        {2019, 5, 5, "班 劳动节"},
        {2020, 1, 31, "休 春节"},
        {2020, 2, 1, "休 春节"},
        {2020, 2, 2, "休 春节"},
        {2023, 1, 2, "休 元旦"},
        {2024, 2, 4, "班 春节"},
        {2024, 2, 10, "休 春节"},
        {2024, 2, 17, "休 春节"},
        {2024, 2, 18, "班 春节"},
        {2025, 1, 26, "班 春节"},
        {2025, 10, 1, "休 国庆节、中秋节"},
        {2025, 10, 8, "休 国庆节、中秋节"},
        {2026, 2, 23, "休 春节"},
        {2026, 10, 10, "班 国庆节"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkText(HolidayMarkOf(c.year, c.month, c.day)), c.mark) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(Holidays, UnmarkedDays) {
    struct Case {
        int year, month, day;
    } const cases[] = {
        {2007, 12, 28},                                 // the day before the first row
        {2024, 2, 9},                                   // New Year's Eve 2024: only encouraged off, not a holiday
        {2024, 6, 8},                                   // a weekend the notice joins to 端午节 without naming it
        {2025, 10, 9},  {2015, 6, 19}, {2026, 10, 11},  // the day after the last row
        {2027, 1, 1},                                   // no notice yet
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkText(HolidayMarkOf(c.year, c.month, c.day)), "-") << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(Holidays, EveryYearOfTheTableHasItsSpringFestival) {
    for (int year = 2008; year <= 2026; ++year) {
        int springFestivalDaysOff = 0;
        for (const HolidayRow& row : BuiltInHolidays()) {
            if (row.date / 10000 == year && row.kind == DayKind::Rest && row.name == "春节") ++springFestivalDaysOff;
        }
        EXPECT_GE(springFestivalDaysOff, 7) << year;
    }
}

TEST(HolidayFile, OverridesAddChangeAndRemoveDays) {
    const HolidayFile file = ParseHolidayFile(
        "# my company\n"
        "2024-02-09 休 除夕\n"  // adds a day
        "2024-02-18 休 春节\n"  // a working day becomes a day off
        "2024-02-10 -\n"        // removes a built-in day
        "\r\n"
        "2030-01-02 班 盘点\r\n");  // a year the table does not have, CRLF ends
    EXPECT_EQ(file.bad.count, 0);
    const HolidayCalendar& calendar = file.calendar;
    EXPECT_EQ(MarkText(calendar.MarkOf(2024, 2, 9)), "休 除夕");
    EXPECT_EQ(MarkText(calendar.MarkOf(2024, 2, 18)), "休 春节");
    EXPECT_EQ(MarkText(calendar.MarkOf(2024, 2, 10)), "-");
    EXPECT_EQ(MarkText(calendar.MarkOf(2030, 1, 2)), "班 盘点");
    EXPECT_EQ(MarkText(calendar.MarkOf(2024, 2, 11)), "休 春节");  // untouched built-in day
}

TEST(HolidayFile, LaterLineForTheSameDayHolds) {
    const HolidayFile file = ParseHolidayFile("2024-05-01 班 加班\n2024-05-01 -\n2024-05-01 休 五一\n2024-05-02 -\n");
    EXPECT_EQ(MarkText(file.calendar.MarkOf(2024, 5, 1)), "休 五一");
    EXPECT_EQ(MarkText(file.calendar.MarkOf(2024, 5, 2)), "-");
    EXPECT_EQ(file.calendar.Overrides().size(), 2u);
}

TEST(HolidayFile, BadLinesAreSkippedAndNumbered) {
    const HolidayFile file = ParseHolidayFile(
        "2024-02-30 休 二月三十\n"                                    // 1: no such day
        "2024-10-08 假 国庆\n"                                        // 2: unknown kind
        "2024-10-09 休 一二三四五六七八九十一二三四五六七八九十一\n"  // 3: 21 characters
        "2024-10-10 休 一二三四五六七八九十一二三四五六七八九十\n"    // 4: 20 characters: good
        "2024-10-11 休 \xE4\xB8\n"                                    // 5: cut UTF-8
        "2024-10-12 休\n"                                             // 6: no name
        "  # indented comment\n"                                      // 7: comment
        "2024-10-13 休休假\n"                                         // 8: no blank after the kind
        "24-10-14 休 短年\n"                                          // 9: short year
        "2024-10-15 - extra\n"                                        // 10: text after the dash
        "2024-10-16\t班\t调休 日\n"                                  // 11: tabs, a blank in the name: good
        "-024-05-01 休 甲\n"                                          // 12: extra dashes, ten characters
        "2024-05--1 休 乙\n"                                          // 13
        "20-4-05-01 休 丙\n"                                          // 14
        "2024-0-501 休 丁\n");                                        // 15: a dash out of place
    EXPECT_EQ(file.bad.listed, (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 12, 13}));  // the first ten
    EXPECT_EQ(file.bad.count, 12);
    EXPECT_EQ(file.bad.stoppedAtLine, 0);
    EXPECT_EQ(BadLinesNote(file.bad), "skipped 12 lines: 1, 2, 3, 5, 6, 8, 9, 10, 12, 13 and 2 more");
    EXPECT_EQ(MarkText(file.calendar.MarkOf(2024, 10, 10)), "休 一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(MarkText(file.calendar.MarkOf(2024, 10, 16)), "班 调休 日");
    EXPECT_EQ(MarkText(file.calendar.MarkOf(2024, 10, 8)), "-");
    EXPECT_FALSE(file.truncated);
}

// A junk file is not read to its end: reading stops at the bad-line limit, good lines before it kept.
TEST(HolidayFile, ReadingStopsAfterTooManyBadLines) {
    std::string junk = "2024-03-01 休 植树\n";
    for (int i = 0; i < 1000; ++i) junk += "junk\n\n";  // bad lines 2, 4, ..., blank lines between
    junk += "2024-07-10 休 不读\n";
    const HolidayFile file = ParseHolidayFile(junk);
    EXPECT_EQ(file.bad.count, kHolidayBadLineLimit);
    EXPECT_EQ(file.bad.listed, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(file.bad.stoppedAtLine, 2 * kHolidayBadLineLimit);
    EXPECT_EQ(file.linesRead, 2 * kHolidayBadLineLimit);
    EXPECT_EQ(MarkText(file.calendar.MarkOf(2024, 3, 1)), "休 植树");
    EXPECT_FALSE(file.calendar.MarkOf(2024, 7, 10));
    EXPECT_EQ(BadLinesNote(file.bad),
              "skipped 100 lines: 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 and 90 more; too many, stopped reading at line 200");
}

TEST(HolidayFile, SizeCaps) {
    const std::string good = "2024-03-01 休 植树\n";
    std::string longLine = "2024-03-02 休 名" + std::string(kHolidayLineLimit, ' ') + "\n";
    const HolidayFile withLongLine = ParseHolidayFile(longLine + good);
    EXPECT_EQ(withLongLine.bad.listed, (std::vector<int>{1}));
    EXPECT_EQ(BadLinesNote(withLongLine.bad), "skipped lines 1");
    EXPECT_EQ(MarkText(withLongLine.calendar.MarkOf(2024, 3, 1)), "休 植树");

    // The line that crosses the byte limit and everything after it are ignored.
    std::string big = good;
    while (big.size() + good.size() <= kHolidayFileLimit) big += "#\n";
    big += "2024-03-03 休 越界\n" + good;
    const HolidayFile capped = ParseHolidayFile(big);
    EXPECT_TRUE(capped.truncated);
    EXPECT_EQ(capped.linesRead, std::count(big.begin(), big.end(), '\n') - 2);  // all but the last two
    EXPECT_EQ(capped.bad.count, 0);
    EXPECT_EQ(MarkText(capped.calendar.MarkOf(2024, 3, 3)), "休 植树");  // joined to Friday, not 越界
    EXPECT_EQ(MarkText(capped.calendar.MarkOf(2024, 3, 1)), "休 植树");
}

TEST(HolidayCalendar, MarkedDaysMergeOverridesIntoTheTable) {
    const HolidayFile file =
        ParseHolidayFile("2025-01-25 休 年假\n2025-01-26 -\n2025-01-28 班 值班\n2025-02-09 休 补\n");
    std::string listed;
    for (const MarkedDay& day : file.calendar.MarkedDays(DateKey(2025, 1, 25), DateKey(2025, 2, 9))) {
        listed += std::to_string(day.date) + std::string(DayKindText(day.kind)) + day.name + " ";
    }
    EXPECT_EQ(listed,
              "20250125休年假 20250128班值班 20250129休春节 20250130休春节 20250131休春节 20250201休春节 "
              "20250202休春节 20250203休春节 20250204休春节 20250208班春节 20250209休补 ");
}

// The weekend days a calendar joins to a holiday, as "YYYYMMDD 休 NAME" lines,
// from `first` to `last`: the days MarkedDays lists that no one wrote.
std::vector<std::string> JoinedDays(const HolidayCalendar& calendar, std::int32_t first, std::int32_t last) {
    std::vector<std::string> joined;
    for (const MarkedDay& day : calendar.MarkedDays(first, last)) {
        if (HolidayMarkOf(day.date / 10000, day.date / 100 % 100, day.date % 100)) continue;
        const bool overridden = std::any_of(calendar.Overrides().begin(), calendar.Overrides().end(),
                                            [&](const HolidayOverride& entry) { return entry.date == day.date; });
        if (overridden) continue;
        joined.push_back(std::to_string(day.date) + " " + std::string(DayKindText(day.kind)) + " " + day.name);
    }
    return joined;
}

TEST(JoinedWeekends, TheNoticesJoinThirtyTwoWeekendDaysFrom2008To2026) {
    const std::vector<std::string> expected = {
        "20140531 休 端午节", "20140601 休 端午节", "20140906 休 中秋节", "20140907 休 中秋节", "20150404 休 清明节",
        "20150502 休 劳动节", "20150503 休 劳动节", "20150926 休 中秋节", "20160102 休 元旦",   "20160103 休 元旦",
        "20160402 休 清明节", "20160403 休 清明节", "20160430 休 劳动节", "20161231 休 元旦",   "20170429 休 劳动节",
        "20170430 休 劳动节", "20171230 休 元旦",   "20171231 休 元旦",   "20180616 休 端午节", "20180617 休 端午节",
        "20180922 休 中秋节", "20180923 休 中秋节", "20190406 休 清明节", "20190407 休 清明节", "20190608 休 端午节",
        "20190609 休 端午节", "20190914 休 中秋节", "20190915 休 中秋节", "20231230 休 元旦",   "20231231 休 元旦",
        "20240608 休 端午节", "20240609 休 端午节",
    };
    const std::vector<std::string> joined = JoinedDays(HolidayCalendar(), DateKey(2008, 1, 1), DateKey(2026, 12, 31));
    EXPECT_EQ(joined, expected);
    for (const std::string& day : joined) {
        const int date = std::stoi(day.substr(0, 8));
        const int weekday = WeekdayOf(MakeDateTime(date / 10000, date / 100 % 100, date % 100));
        EXPECT_TRUE(weekday == 1 || weekday == 7) << day;  // Saturdays and Sundays only
    }
}

TEST(JoinedWeekends, MarkOfAndMarkedDaysAgree) {
    const HolidayCalendar calendar;
    for (const MarkedDay& day : calendar.MarkedDays(DateKey(2008, 1, 1), DateKey(2026, 12, 31))) {
        const auto mark = calendar.MarkOf(day.date / 10000, day.date / 100 % 100, day.date % 100);
        ASSERT_TRUE(mark) << day.date;
        EXPECT_EQ(mark->kind, day.kind) << day.date;
        EXPECT_EQ(mark->name, day.name) << day.date;
    }
    EXPECT_EQ(MarkText(calendar.MarkOf(2014, 5, 31)), "休 端午节");
    EXPECT_EQ(MarkText(calendar.MarkOf(2016, 12, 31)), "休 元旦");
    EXPECT_EQ(MarkText(calendar.MarkOf(2019, 4, 6)), "休 清明节");
}

TEST(JoinedWeekends, YearsWhoseBreaksCoverTheirWeekendsGainNothing) {
    const HolidayCalendar calendar;
    for (const int year : {2008, 2020, 2025}) {
        EXPECT_TRUE(JoinedDays(calendar, DateKey(year, 1, 1), DateKey(year, 12, 31)).empty()) << year;
    }
}

TEST(JoinedWeekends, WorkingDaysAndRemovedDaysStopTheJoin) {
    struct Case {
        const char* file;
        int year, month, day;
        const char* mark;
    } const cases[] = {
        // A Friday off joins its weekend, the Sunday over the Saturday.
        {"2027-01-01 休 元旦\n", 2027, 1, 2, "休 元旦"},
        {"2027-01-01 休 元旦\n", 2027, 1, 3, "休 元旦"},
        // A Monday off joins the weekend before it.
        {"2027-05-03 休 劳动节\n", 2027, 5, 1, "休 劳动节"},
        // A working Saturday is not joined, nor the Sunday behind it.
        {"2027-01-01 休 元旦\n2027-01-02 班 元旦\n", 2027, 1, 2, "班 元旦"},
        {"2027-01-01 休 元旦\n2027-01-02 班 元旦\n", 2027, 1, 3, "-"},
        // A day the user cleared stays clear and joins nothing.
        {"2027-01-01 休 元旦\n2027-01-02 -\n", 2027, 1, 2, "-"},
        {"2027-01-01 休 元旦\n2027-01-02 -\n", 2027, 1, 3, "-"},
        // Weekdays are never joined; a weekend beside working days stays plain.
        {"2027-01-01 休 元旦\n", 2027, 1, 4, "-"},
        {"", 2026, 10, 11, "-"},
    };
    for (const Case& c : cases) {
        const HolidayCalendar calendar = ParseHolidayFile(c.file).calendar;
        EXPECT_EQ(MarkText(calendar.MarkOf(c.year, c.month, c.day)), c.mark) << c.file << c.month << "-" << c.day;
    }
    const HolidayCalendar calendar = ParseHolidayFile("2027-01-01 休 元旦\n").calendar;
    std::string listed;
    for (const MarkedDay& day : calendar.MarkedDays(DateKey(2027, 1, 1), DateKey(2027, 1, 31))) {
        listed += std::to_string(day.date) + std::string(DayKindText(day.kind)) + day.name + " ";
    }
    EXPECT_EQ(listed, "20270101休元旦 20270102休元旦 20270103休元旦 ");
    // A range that begins on a joined Sunday still finds the Friday behind it.
    EXPECT_EQ(calendar.MarkedDays(DateKey(2027, 1, 3), DateKey(2027, 1, 3)).size(), 1u);
}

TEST(HolidayCalendar, YearsWithoutDataAreThoseAfterTheTableThatTheUserLeftEmpty) {
    const HolidayCalendar builtIn;
    EXPECT_FALSE(builtIn.LacksYear(2026));
    EXPECT_FALSE(builtIn.LacksYear(1990));  // before the notices: nothing to add
    EXPECT_TRUE(builtIn.LacksYear(2027));
    EXPECT_TRUE(builtIn.LacksYear(2048));
    const HolidayCalendar withFile = ParseHolidayFile("2027-10-01 休 国庆节\n").calendar;
    EXPECT_FALSE(withFile.LacksYear(2027));
    EXPECT_TRUE(withFile.LacksYear(2028));
    EXPECT_EQ(MissingYearTipLine(2027), "2027年放假安排尚未收录（可在 holidays.txt 中补充）");
}

}  // namespace
}  // namespace lumeo
