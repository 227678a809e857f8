/*
 * Checks the text of the fourteen lucky-hour groups computed from a day pillar: their order, the
 * two page line breaks that split them into rows of five, four and five, entries that name two
 * branches, and which groups look up by branch and which by stem.
 */
#include "almanac/rules/lucky_hours.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/sexagenary.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

// Builds a fresh LuckyHours for the named day pillar and returns its text, so no earlier result
// can leak into a case.
std::string LuckyHoursOf(const std::string& dayGanZhi) {
    LuckyHours hours;
    hours.Compute(GanZhiNamed(dayGanZhi));
    return hours.Text();
}

TEST(LuckyHours, LaysOutTheFourteenGroupsWithThePageLineBreaks) {
    // Every entry ends in a space; a break follows the fifth and ninth entries and is itself
    // followed by indenting spaces.
    EXPECT_EQ(LuckyHoursOf("甲子"),
              "明堂黄道时(酉时) 金匮黄道时(子时) 天德黄道时(丑时) 玉堂黄道时(卯时) 司命黄道时(午时) "
              "<br><br>           青龙黄道时(申时) 六合时(丑时) 三合时(申、辰时) 驿马时(寅时) "
              "<br><br>           八禄时(寅时) 阳贵人时(未时) 阴贵人时(丑时) 福星贵人时(寅时) 天官贵人时(酉时) ");
}

TEST(LuckyHours, KeepsTwoBranchEntriesWhole) {
    const std::string last = "天官贵人时(辰、戌时) ";
    const std::string guiHai = LuckyHoursOf("癸亥");
    ASSERT_GE(guiHai.size(), last.size());
    EXPECT_EQ(guiHai.substr(guiHai.size() - last.size()), last);
    EXPECT_NE(LuckyHoursOf("乙丑").find("福星贵人时(亥、丑时) "), std::string::npos);
}

TEST(LuckyHours, LooksUpBranchGroupsByBranchAndStemGroupsByStem) {
    // 庚午: branch 7 and stem 7 pick different columns of the two kinds of group.
    const std::string text = LuckyHoursOf("庚午");
    for (const char* group : {"明堂黄道时(酉时) ", "三合时(寅、戌时) ", "驿马时(申时) ", "八禄时(申时) ",
                              "阳贵人时(丑时) ", "天官贵人时(午时) "}) {
        EXPECT_NE(text.find(group), std::string::npos) << group;
    }
}

// Text before any Compute is empty rather than a default chart.
TEST(LuckyHours, IsEmptyBeforeItIsComputed) {
    EXPECT_EQ(LuckyHours().Text(), "");
}

}  // namespace
}  // namespace lumeo
