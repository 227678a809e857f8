#include "almanac/nine_stars.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"
#include "calendar/year_terms.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

DateTime SecondBefore(DateTime moment) {
    const DateTimeParts t = SplitDateTime(moment);
    return MakeDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second - 1);
}

YearTerms TermsOf(DateTime moment) {
    return YearTerms(SplitDateTime(moment).year);
}

// The hour line of a day branch at a moment, with the terms of the moment's year.
std::string LineAt(Branch dayBranch, DateTime moment) {
    return HourNineStarLine(dayBranch, moment, TermsOf(moment));
}

int DayIndexAt(DateTime moment) {
    const std::optional<FourPillars> pillars = PillarsOf(moment);
    return pillars ? pillars->day.index() : 0;
}

TEST(YearNineStar, TakesTheGroupFromThePillarAndTheEraFromTheLunarYear) {
    struct Case {
        int lunarYear;
        const char* yearGanZhi;
        const char* star;
    };
    constexpr Case kCases[] = {
        {1924, "甲子", "四绿"},
        {1984, "甲子", "七赤"},
        {2044, "甲子", "一白"},
        {1969, "己酉", "四绿"},
        {2029, "己酉", "七赤"},
        // The last years of each era, and a pillar that differs from the lunar year near 立春.
        {1923, "癸亥", "五黄"},
        {1983, "癸亥", "八白"},
        {2043, "癸亥", "二黑"},
        {1983, "甲子", "四绿"},
        // The ninth group.
        {1950, "丁巳", "五黄"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(YearNineStar(c.lunarYear, GanZhiNamed(c.yearGanZhi)), c.star) << c.lunarYear << " " << c.yearGanZhi;
    }
}

TEST(MonthNineStar, RunsDownwardFromTheYearBranchGroupsStart) {
    struct Case {
        const char* yearBranch;
        std::array<const char*, 12> months;
    };
    const Case kCases[] = {
        {"午", {"八白", "七赤", "六白", "五黄", "四绿", "三碧", "二黑", "一白", "九紫", "八白", "七赤", "六白"}},
        {"未", {"五黄", "四绿", "三碧", "二黑", "一白", "九紫", "八白", "七赤", "六白", "五黄", "四绿", "三碧"}},
        {"亥", {"二黑", "一白", "九紫", "八白", "七赤", "六白", "五黄", "四绿", "三碧", "二黑", "一白", "九紫"}},
    };
    for (const Case& c : kCases) {
        for (int month = 1; month <= 12; ++month) {
            EXPECT_EQ(MonthNineStar(BranchNamed(c.yearBranch), month), c.months[month - 1]) << c.yearBranch << month;
        }
    }
    EXPECT_EQ(MonthNineStar(Branch::kZi, 1), "八白");
    EXPECT_EQ(MonthNineStar(Branch::kChou, 12), "三碧");
    EXPECT_EQ(MonthNineStar(Branch::kYin, 9), "三碧");
}

struct DayCase {
    DateTime moment;
    int dayIndex;  // of the moment, as the calendar gives it
    const char* star;
};

void ExpectDayStars(const std::vector<DayCase>& cases) {
    for (const DayCase& c : cases) {
        const DateTimeParts t = SplitDateTime(c.moment);
        ASSERT_EQ(DayIndexAt(c.moment), c.dayIndex) << t.year << "-" << t.month << "-" << t.day << " " << t.hour;
        EXPECT_EQ(DayNineStar(*GanZhi::OfIndex(c.dayIndex), c.moment, YearTerms(t.year)), c.star)
            << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":" << t.second;
    }
}

TEST(DayNineStar, RestartsOnTheFirstJiaZiDayAfterTheTerm) {
    // 夏至 2024 falls at 04:50 on a 丙辰 day; the first 甲子 after it is 06-29.
    ExpectDayStars({
        {MakeDateTime(2024, 6, 28, 12), 60, "九紫"},  // still period D's run before the switch
        {MakeDateTime(2024, 6, 29), 1, "九紫"},       // the switch date itself
        {MakeDateTime(2024, 6, 30, 9), 2, "八白"},    // descending from there
        {MakeDateTime(2024, 6, 20, 12), 52, "一白"},  // before 夏至: period C after its switch
    });
}

TEST(DayNineStar, AStartTermOnAJiaZiDaySwitchesAtTheTermMoment) {
    // Each of the six start terms falling on a 甲子 day before 23:00: that day is the switch
    // date, so the term moment turns the previous period's later run into this one's.
    struct Case {
        int year;
        int term;
        const char* before;
        const char* at;
    };
    constexpr Case kCases[] = {
        {1946, 2, "一白", "七赤"},  {1923, 6, "七赤", "四绿"},  {1934, 10, "四绿", "九紫"},
        {1922, 14, "九紫", "三碧"}, {1979, 18, "三碧", "六白"}, {2002, 22, "六白", "一白"},
    };
    for (const Case& c : kCases) {
        const DateTime term = SolarTermDate(c.year, c.term);
        ASSERT_LT(SplitDateTime(term).hour, 23) << c.year << " " << c.term;
        ASSERT_EQ(DayIndexAt(DateOf(term)), 1) << c.year << " " << c.term;
        EXPECT_EQ(DayNineStar(*GanZhi::OfIndex(1), SecondBefore(term), YearTerms(c.year)), c.before)
            << c.year << " " << c.term;
        EXPECT_EQ(DayNineStar(*GanZhi::OfIndex(1), term, YearTerms(c.year)), c.at) << c.year << " " << c.term;
    }
}

TEST(DayNineStar, ATermAfter2300CountsFromTheNextDaysIndex) {
    // 夏至 2019 falls at 23:54 on a 己丑 day, when the day index is already 庚寅's, so the
    // switch comes on the 癸亥 day 07-25, one day before the first 甲子.
    ASSERT_EQ(SplitDateTime(SolarTermMoment(2019, SolarTerm::kSummerSolstice)).hour, 23);
    ExpectDayStars({
        {MakeDateTime(2019, 7, 24, 12), 59, "八白"},
        {MakeDateTime(2019, 7, 25, 12), 60, "四绿"},
        {MakeDateTime(2019, 7, 26, 12), 1, "九紫"},
    });
    // 冬至 2025 falls at 23:02 on a 甲子 day: the switch is 59 days on, not that day.
    ASSERT_EQ(SplitDateTime(SolarTermMoment(2025, SolarTerm::kWinterSolstice)).hour, 23);
    ExpectDayStars({
        {MakeDateTime(2025, 12, 21, 23, 30), 2, "五黄"},
        {MakeDateTime(2026, 2, 17, 12), 59, "二黑"},
        {MakeDateTime(2026, 2, 18, 12), 60, "六白"},
    });
}

TEST(DayNineStar, FindsTheSwitchOfThe1900SolsticeForTheFirstLunarDay) {
    // 1901-02-19 before 雨水 still lies in the period from 冬至 1900, whose first 甲子 was 1901-02-15.
    ASSERT_GT(SolarTermMoment(1901, SolarTerm::kRainWater), MakeDateTime(1901, 2, 19, 10));
    ExpectDayStars({{MakeDateTime(1901, 2, 19, 10), 5, "五黄"}});
}

TEST(HourNineStarLine, ChangesHalfYearAtTheSummerSolsticeMoment) {
    const DateTime summer = SolarTermMoment(2024, SolarTerm::kSummerSolstice);
    const std::string yang = LineAt(Branch::kYin, SecondBefore(summer));
    const std::string yin = LineAt(Branch::kYin, summer);
    EXPECT_EQ(yang.rfind("子【七赤】", 0), 0u) << yang;
    EXPECT_EQ(yin.rfind("子【三碧】", 0), 0u) << yin;
    // Yang again from 冬至 on, until the next 夏至.
    EXPECT_EQ(LineAt(Branch::kYin, SecondBefore(SolarTermMoment(2024, SolarTerm::kWinterSolstice))), yin);
    EXPECT_EQ(LineAt(Branch::kYin, SolarTermMoment(2024, SolarTerm::kWinterSolstice)), yang);
    EXPECT_EQ(LineAt(Branch::kYin, MakeDateTime(2025, 1, 10)), yang);
}

TEST(HourNineStarLine, IsEmptyWhereTheTermsAreUnknown) {
    EXPECT_EQ(LineAt(Branch::kZi, MakeDateTime(2090, 3, 1)), "");
}

TEST(HourNineStarLine, EachLineRunsFromItsGroupsStartAcrossTheTwelveHours) {
    // 子 starts yang at 一白, 四绿, 七赤 and runs up; yin at 九紫, 六白, 三碧 and runs down.
    constexpr std::array<const char*, 9> kStars = {"一白", "二黑", "三碧", "四绿", "五黄",
                                                   "六白", "七赤", "八白", "九紫"};
    constexpr std::array<const char*, 12> kHours = {"子", "丑", "寅", "卯", "辰", "巳",
                                                    "午", "未", "申", "酉", "戌", "亥"};
    struct Case {
        const char* dayBranch;
        DateTime moment;
        int first;  // star number of the 子 hour
        int step;
    };
    const DateTime yangDay = MakeDateTime(2024, 3, 1);
    const DateTime yinDay = MakeDateTime(2024, 9, 1);
    const Case kCases[] = {
        {"卯", yangDay, 1, 1}, {"酉", yinDay, 9, -1}, {"戌", yangDay, 4, 1},
        {"丑", yinDay, 6, -1}, {"申", yangDay, 7, 1}, {"巳", yinDay, 3, -1},
    };
    for (const Case& c : kCases) {
        std::string expected;
        for (int hour = 0; hour < 12; ++hour) {
            const int star = ((c.first - 1 + c.step * hour) % 9 + 9) % 9;
            expected += std::string(kHours[hour]) + "【" + kStars[star] + "】";
            expected += hour == 5 ? "<br><br>           " : (hour < 11 ? " " : "");
        }
        EXPECT_EQ(LineAt(BranchNamed(c.dayBranch), c.moment), expected) << c.dayBranch;
    }
}

TEST(HourNineStars, ColoursTheEntryOfTheHourBranch) {
    const DateTime yangDay = MakeDateTime(2024, 3, 1);
    EXPECT_EQ(
        HourNineStars(Branch::kZi, yangDay, Branch::kWu, TermsOf(yangDay)),
        "子【一白】 丑【二黑】 寅【三碧】 卯【四绿】 辰【五黄】 巳【六白】<br><br>"
        "           <font color=#9933FF>午【七赤】</font> 未【八白】 申【九紫】 酉【一白】 戌【二黑】 亥【三碧】");
    EXPECT_EQ(HourNineStars(Branch::kChen, yangDay, Branch::kHai, TermsOf(yangDay))
                  .find("<font color=#9933FF>亥【六白】</font>"),
              std::string("子【四绿】 丑【五黄】 寅【六白】 卯【七赤】 辰【八白】 巳【九紫】<br><br>"
                          "           午【一白】 未【二黑】 申【三碧】 酉【四绿】 戌【五黄】 ")
                  .size());
    EXPECT_EQ(HourNineStars(Branch::kZi, MakeDateTime(2090, 3, 1), Branch::kWu, TermsOf(MakeDateTime(2090, 3, 1))), "");
}

}  // namespace
}  // namespace lumeo
