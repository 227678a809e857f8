/*
 * Checks the twelve day officers against every lunar month and day branch, the suits-and-forbids
 * text written for an officer, and the Yang Gong taboo mark on lunar month and day pairs.
 */
#include "almanac/day_officers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calendar/text.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

// Each row of the grid is the previous one shifted right by one branch, so month 1 puts 建 on 寅
// (index 2), month 2 on 卯, and so on around the twelve branches.
TEST(DayOfficer, FollowsTheBranchesFromTheMonthsOwnBranch) {
    // Officers of the 子 .. 亥 days, by lunar month 1..12.
    constexpr std::array<const char*, 12> kGrid = {
        "开闭建除满平定执破危成收", "收开闭建除满平定执破危成", "成收开闭建除满平定执破危", "危成收开闭建除满平定执破",
        "破危成收开闭建除满平定执", "执破危成收开闭建除满平定", "定执破危成收开闭建除满平", "平定执破危成收开闭建除满",
        "满平定执破危成收开闭建除", "除满平定执破危成收开闭建", "建除满平定执破危成收开闭", "闭建除满平定执破危成收开",
    };
    constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                       "午", "未", "申", "酉", "戌", "亥"};
    for (int month = 1; month <= 12; ++month) {
        for (int b = 0; b < 12; ++b) {
            // CharAt takes the b-th character of the row, not the b-th byte: month 1 with b = 2
            // (寅) gives 建.
            EXPECT_EQ(DayOfficer(month, BranchNamed(kBranches[b])), CharAt(kGrid[month - 1], b))
                << month << kBranches[b];
        }
    }
}

// Months outside 1..12 get no officer rather than a wrapped one.
TEST(DayOfficer, IsEmptyOutsideTheTwelveMonthsAndBranches) {
    EXPECT_EQ(DayOfficer(13, Branch::kZi), "");
    EXPECT_EQ(DayOfficer(0, Branch::kYin), "");
}

TEST(OfficerAdvice, WritesTheSuitsAndForbidsOfTheOfficer) {
    EXPECT_EQ(OfficerAdvice("成"),
              "<font color=red>宜：</font>祈福,入学,开市,求医,成服    <font color=#003366>忌：</font>词讼,安門,移徙");
    EXPECT_EQ(
        OfficerAdvice("建"),
        "<font color=red>宜：</font>出行,上任,会友,上书,见工    <font color=#003366>忌：</font>动土,开仓,嫁娶,纳采");
    EXPECT_EQ(OfficerAdvice("闭"),
              "<font color=red>宜：</font>祭祀,交易,收财,安葬    <font color=#003366>忌：</font>"
              "宴会,安床,出行,嫁娶,移徙");
    // Only an exact officer name is accepted: empty text, unknown text, a doubled officer or one
    // with a trailing space all give empty advice.
    for (const char* other : {"", "X", "成成", "成 "}) EXPECT_EQ(OfficerAdvice(other), "") << other;
}

TEST(YangGongTaboo, MarksExactlyTheThirteenDates) {
    const std::string mark = "<font color=#003366>杨公忌日</font>";
    EXPECT_EQ(YangGongTaboo(7, 29), mark);
    EXPECT_EQ(YangGongTaboo(1, 13), mark);  // also in a leap first month, which passes month 1
    EXPECT_EQ(YangGongTaboo(12, 19), mark);
    EXPECT_EQ(YangGongTaboo(7, 2), "");
    EXPECT_EQ(YangGongTaboo(13, 1), "");
    int marked = 0;
    for (int month = 1; month <= 12; ++month) {
        // Every month 1..12 and day 1..30 is tried, so a count of exactly 13 shows that no date
        // beyond the listed ones is marked.
        for (int day = 1; day <= 30; ++day) marked += YangGongTaboo(month, day).empty() ? 0 : 1;
    }
    EXPECT_EQ(marked, 13);
}

}  // namespace
}  // namespace lumeo
