/*
 * Checks the Peng Zu taboo text built from a day pillar and its day officer: one verse for the
 * stem, one for the branch and one for the officer, each ending in a semicolon, with the whole
 * text empty when the officer is unknown.
 */
#include "almanac/rules/peng_zu_taboos.h"

#include <gtest/gtest.h>

#include <string>

#include "almanac/day_officers.h"
#include "almanac/rules/lucky_hours.h"
#include "calendar/date_time.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

// Each call uses a new PengZuTaboos, so results from earlier cases never carry over.
std::string TaboosOf(const std::string& dayGanZhi, const std::string& officer) {
    PengZuTaboos taboos;
    taboos.Compute(GanZhiNamed(dayGanZhi), officer);
    return taboos.Text();
}

TEST(PengZuTaboos, JoinsStemBranchAndOfficerVerses) {
    const struct {
        const char* dayGanZhi;
        const char* officer;
        const char* expected;
    } cases[] = {
        {"甲子", "建", "甲不开仓,财物耗亡;子不问卜,自惹灾殃;建宜出行,不可开仓;"},
        {"癸亥", "闭", "癸不词讼,理弱敌强;亥不嫁娶,必主分张;闭不竖造,只许安康;"},
        {"丁酉", "成", "丁不剃头,头主生疮;酉不会客,宾主有伤;成行入学,争讼不强;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaboosOf(c.dayGanZhi, c.officer), c.expected) << c.dayGanZhi << " " << c.officer;
    }
}

TEST(PengZuTaboos, IsEmptyForTextsThatAreNoOfficer) {
    EXPECT_EQ(PengZuTaboos().Text(), "");
    // An empty or two-character officer empties the whole text, not only the officer verse; the
    // stem and branch verses are not written alone.
    EXPECT_EQ(TaboosOf("甲子", ""), "");
    EXPECT_EQ(TaboosOf("甲子", "建除"), "");
}

TEST(PengZuTaboos, EachComputeReplacesTheResult) {
    PengZuTaboos taboos;
    taboos.Compute(GanZhiNamed("甲子"), "建");
    // The copy made before the second Compute keeps the 甲子 text, so each object holds its own
    // result and Compute replaces it.
    const PengZuTaboos copy = taboos;
    taboos.Compute(GanZhiNamed("乙丑"), "除");
    EXPECT_EQ(taboos.Text(), "乙不栽植,千株不长;丑不冠带,主不还乡;除可涂泥,安机吉昌;");
    EXPECT_EQ(copy.Text(), "甲不开仓,财物耗亡;子不问卜,自惹灾殃;建宜出行,不可开仓;");
}

// The day names and officers the page passes, over the whole convertible range, all find their verses and hours.
TEST(PengZuTaboos, AnswersEveryDayTheCalendarNames) {
    int unanswered = 0;
    // One noon moment per calendar day keeps each step well away from the 23:00 change of day
    // pillar.
    for (DateTime day = MakeDateTime(1901, 2, 19, 12); day <= MakeDateTime(2048, 12, 31, 12); day = AddDays(day, 1)) {
        const std::optional<LunarDate> lunar = SolarToLunar(day);
        // An unconvertible day stops the test at once instead of adding to the count.
        ASSERT_TRUE(lunar);
        const int lunarMonth = lunar->month;
        const std::optional<FourPillars> pillars = PillarsOf(day);
        ASSERT_TRUE(pillars);
        const GanZhi dayPillar = pillars->day;
        LuckyHours hours;
        hours.Compute(dayPillar);
        PengZuTaboos taboos;
        // The officer comes from the lunar month and the day branch, the same inputs the page
        // passes.
        taboos.Compute(dayPillar, DayOfficer(lunarMonth, dayPillar.branch()));
        if (taboos.Text().empty() || hours.Text().empty()) {
            ++unanswered;
        }
    }
    EXPECT_EQ(unanswered, 0);
}

}  // namespace
}  // namespace lumeo
