#include "almanac/rules/day_evil_stars.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/sexagenary.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

std::string EvilStarsOf(const std::string& dayGanZhi, int lunarMonth) {
    DayEvilStars stars;
    stars.Compute(GanZhiNamed(dayGanZhi), lunarMonth);
    return stars.Text();
}

struct EvilStarsCase {
    int lunarMonth;
    const char* dayGanZhi;
    const char* expected;
};

TEST(DayEvilStars, ListsEveryRuleThatHoldsInTableOrder) {
    const EvilStarsCase cases[] = {
        {1, "甲寅", "天刑黑道 重丧 阳错 六不成 土府 五鬼 "},
        {1, "甲子", "重丧 地贼 灾煞 披麻煞 天火，狼藉，天狱 天穷 天狗下食 "},
        // Both stem-branch-name rules hold: their month-5 entries are both 丙午.
        {5, "丙午", "月厌,地火 阳错 阴错 天寡 土府 "},
        {12, "癸亥", "月厌,地火 天贼 人隔 阴错 空宅 天狗下食 五不遇 "},
        // 己巳 is the second name of the entry 丁巳己巳.
        {4, "己巳", "勾陈黑道 受死 阳错 六不成 土府 "},
        {1, "甲申", "天牢黑道 重丧 大耗(五穷,破) 鬼隔 空宅 "},
    };
    for (const EvilStarsCase& c : cases) {
        EXPECT_EQ(EvilStarsOf(c.dayGanZhi, c.lunarMonth), c.expected) << "month " << c.lunarMonth << " " << c.dayGanZhi;
    }
}

TEST(DayEvilStars, IsEmptyWhenNoRuleHolds) {
    EXPECT_EQ(DayEvilStars().Text(), "");
    EXPECT_EQ(EvilStarsOf("甲申", 12), "");
}

TEST(DayEvilStars, MatchesWholeStemBranchNamesOnly) {
    // Month 4 holds 丁巳己巳: a day with one of its stems or one of its branches alone does not match.
    for (const char* day : {"丁亥", "己亥", "乙巳", "辛巳"}) {
        EXPECT_EQ(EvilStarsOf(day, 4).find("阳错"), std::string::npos) << day;
        EXPECT_EQ(EvilStarsOf(day, 4).find("阴错"), std::string::npos) << day;
    }
    EXPECT_NE(EvilStarsOf("丁巳", 4).find("阳错"), std::string::npos);
}

TEST(DayEvilStars, LeavesTheResultEmptyForAMonthOutsideTheYear) {
    EXPECT_EQ(EvilStarsOf("甲寅", 0), "");
    EXPECT_EQ(EvilStarsOf("甲寅", 13), "");
}

// A second Compute on the same object replaces the first day's stars rather than adding to
// them, and a month outside the year clears them. (A copy is a plain value copy of the text,
// so whether copies are independent is not something this class can get wrong.)
TEST(DayEvilStars, EachComputeReplacesTheResult) {
    DayEvilStars stars;
    stars.Compute(GanZhiNamed("甲寅"), 1);
    ASSERT_EQ(stars.Text(), "天刑黑道 重丧 阳错 六不成 土府 五鬼 ");
    stars.Compute(GanZhiNamed("甲申"), 1);
    EXPECT_EQ(stars.Text(), "天牢黑道 重丧 大耗(五穷,破) 鬼隔 空宅 ");
    stars.Compute(GanZhiNamed("甲申"), 13);
    EXPECT_EQ(stars.Text(), "");
}

}  // namespace
}  // namespace lumeo
