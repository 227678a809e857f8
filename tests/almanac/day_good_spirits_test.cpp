#include "almanac/rules/day_good_spirits.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "almanac/rules/day_evil_stars.h"
#include "calendar/sexagenary.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

std::string GoodSpiritsOf(const std::string& dayGanZhi, int lunarMonth) {
    DayGoodSpirits spirits;
    spirits.Compute(GanZhiNamed(dayGanZhi), lunarMonth);
    return spirits.Text();
}

struct GoodSpiritsCase {
    int lunarMonth;
    const char* dayGanZhi;
    const char* expected;
};

TEST(DayGoodSpirits, ListsEveryRuleThatHoldsInTableOrder) {
    const GoodSpiritsCase cases[] = {
        // 天寿 holds because its entry 子丑 contains 子.
        {1, "甲子", "生气,时阳 开 益后 青龙 天寿 外解神 "},
        // Month 1: 天德 is tested against the stem.
        {1, "丁丑", "天德 续世 天医、闭日 闭 天寿 "},
        // Month 2: 天德 is tested against the branch.
        {2, "庚申", "天德 月空 要安 天马日 解神、钦定 地解神 支德、执日 "},
        // Month 8: 月财 is tested against the stem.
        {8, "乙亥", "天德合 月德合 月财 要安 天富 驿马 喝散神 地解神 支德合 福德、天巫 "},
        // The last name keeps its inner blank before "、".
        {5, "丙午", "月德 金堂 阳德 满德 金匮 天官 、禄库 "},
    };
    for (const GoodSpiritsCase& c : cases) {
        EXPECT_EQ(GoodSpiritsOf(c.dayGanZhi, c.lunarMonth), c.expected)
            << "month " << c.lunarMonth << " " << c.dayGanZhi;
    }
}

TEST(DayGoodSpirits, SwitchesBetweenStemAndBranchByMonth) {
    // 天德's entry is 申 in month 2 (a branch) and 壬 in month 3 (a stem); a day whose stem
    // equals an entry meant for the branch must not match, and the other way round.
    EXPECT_EQ(GoodSpiritsOf("壬申", 3).find("天德 "), 0u);
    EXPECT_EQ(GoodSpiritsOf("壬子", 3).find("天德 "), 0u);
    EXPECT_EQ(GoodSpiritsOf("甲寅", 8).find("天德 "), 0u);
    EXPECT_EQ(GoodSpiritsOf("丙子", 5).find("天德 "), std::string::npos);  // month 5 wants branch 亥
    // 月财 in month 2 wants the stem 乙, in month 1 the branch 午.
    EXPECT_NE(GoodSpiritsOf("乙丑", 2).find("月财 "), std::string::npos);
    EXPECT_NE(GoodSpiritsOf("甲午", 1).find("月财 "), std::string::npos);
    EXPECT_EQ(GoodSpiritsOf("乙丑", 1).find("月财 "), std::string::npos);
}

TEST(DayGoodSpirits, ListsLinRiUnderBothHeadings) {
    // 临日 falls on a 午 day in month 1 and on a 酉 day in month 12, among the stars and the spirits alike.
    for (const auto& [month, ganZhi] : {std::pair{1, "甲午"}, std::pair{12, "乙酉"}}) {
        DayEvilStars stars;
        stars.Compute(GanZhiNamed(ganZhi), month);
        EXPECT_NE(stars.Text().find("临日 "), std::string::npos) << ganZhi;
        EXPECT_NE(GoodSpiritsOf(ganZhi, month).find("临日 "), std::string::npos) << ganZhi;
    }
    EXPECT_EQ(GoodSpiritsOf("甲子", 1).find("临日 "), std::string::npos);
}

// Every real day has at least one spirit; only a month outside the year gives none.
TEST(DayGoodSpirits, IsEmptyWhenNoRuleHolds) {
    EXPECT_EQ(DayGoodSpirits().Text(), "");
    EXPECT_EQ(GoodSpiritsOf("甲子", 0), "");
    EXPECT_EQ(GoodSpiritsOf("甲子", 13), "");
}

// A second Compute on the same object replaces the first day's spirits rather than adding to
// them, and a month outside the year clears them. (A copy is a plain value copy of the text,
// so whether copies are independent is not something this class can get wrong.)
TEST(DayGoodSpirits, EachComputeReplacesTheResult) {
    DayGoodSpirits spirits;
    spirits.Compute(GanZhiNamed("甲子"), 1);
    ASSERT_EQ(spirits.Text(), "生气,时阳 开 益后 青龙 天寿 外解神 ");
    spirits.Compute(GanZhiNamed("丙午"), 5);
    EXPECT_EQ(spirits.Text(), "月德 金堂 阳德 满德 金匮 天官 、禄库 ");
    spirits.Compute(GanZhiNamed("丙午"), 0);
    EXPECT_EQ(spirits.Text(), "");
}

}  // namespace
}  // namespace lumeo
