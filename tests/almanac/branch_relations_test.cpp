/*
 * Pins the branch-relation lookups to exact expected strings: the life stage of a stem on a
 * branch, a branch's hidden stems, the three-sha direction, the day's clash and harm text, and the
 * spirit directions. Padding blanks are part of each expectation.
 */
#include "almanac/branch_relations.h"

#include <gtest/gtest.h>

#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

TEST(LifeStage, RunsForwardForYangStemsAndBackwardForYinStems) {
    struct Case {
        const char* stem;
        const char* branch;
        const char* stage;
    };
    // Yang 甲 has 长生 at 亥 and 沐浴 one branch on at 子, while yin 癸 has 长生 at 卯 and 沐浴 one branch back
    // at 寅.
    constexpr Case kCases[] = {
        {"甲", "子", " 沐浴 "}, {"甲", "亥", " 长生 "}, {"甲", "卯", " 帝旺 "}, {"乙", "子", "  病  "},
        {"乙", "午", " 长生 "}, {"乙", "寅", " 帝旺 "}, {"丙", "寅", " 长生 "}, {"戊", "寅", " 长生 "},
        {"丁", "酉", " 长生 "}, {"己", "酉", " 长生 "}, {"庚", "巳", " 长生 "}, {"辛", "子", " 长生 "},
        {"壬", "申", " 长生 "}, {"癸", "卯", " 长生 "}, {"癸", "寅", " 沐浴 "}, {"丙", "酉", "  死  "},
        {"甲", "午", "  死  "}, {"甲", "未", "  库  "},
    };
    for (const Case& c : kCases) {
        // Two-character stages carry one blank on each side and one-character stages two, so every
        // result has the same width.
        EXPECT_EQ(LifeStage(StemNamed(c.stem), BranchNamed(c.branch)), c.stage) << c.stem << c.branch;
    }
}

TEST(HiddenStems, GivesTheThreeCharacterTextOfTheBranch) {
    EXPECT_EQ(HiddenStems(Branch::kWu), " 丁己 ");
    EXPECT_EQ(HiddenStems(Branch::kZi), "  癸  ");
    EXPECT_EQ(HiddenStems(Branch::kHai), " 甲壬 ");
}

TEST(ThreeShaDirection, GroupsTheAnimalsByTheirTriads) {
    // 子 and 申 are expected to share one direction, since they are checked as members of the same
    // triad.
    EXPECT_EQ(ThreeShaDirection(Branch::kZi), "煞在南,离宫位");
    EXPECT_EQ(ThreeShaDirection(Branch::kShen), "煞在南,离宫位");
    EXPECT_EQ(ThreeShaDirection(Branch::kWu), "煞在北,坎宫位");
    EXPECT_EQ(ThreeShaDirection(Branch::kHai), "煞在西,兑宫位");
    EXPECT_EQ(ThreeShaDirection(Branch::kChou), "煞在东,震宫位");
}

TEST(DayClashHarmText, GivesTheTextOfTheDayBranch) {
    EXPECT_EQ(DayClashHarmText(Branch::kZi), "鼠日冲午（马）害未（羊）刑卯（兔）");
    EXPECT_EQ(DayClashHarmText(Branch::kChen), "龙日冲戌（狗）害卯(兔）自刑辰（龙）");
    EXPECT_EQ(DayClashHarmText(Branch::kHai), "猪日冲巳（蛇）害申（猴）自刑亥（猪）");
}

TEST(SpiritDirections, PutsTwoBlanksBetweenTheThreeSpirits) {
    EXPECT_EQ(SpiritDirections(Stem::kWu), "喜神：东南  福神：正北  财神：正北");
    EXPECT_EQ(SpiritDirections(Stem::kJia), "喜神：东北  福神：东南  财神：东北");
    EXPECT_EQ(SpiritDirections(Stem::kGui), "喜神：东南  福神：正西  财神：正南");
}

}  // namespace
}  // namespace lumeo
