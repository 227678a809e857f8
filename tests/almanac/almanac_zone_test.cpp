// The almanac page and the Qimen frame on a clock 13 hours behind China
// Standard Time (New York in winter).

#include <gtest/gtest.h>

#include <string>

#include "almanac/almanac_page.h"
#include "almanac/page_labels.h"
#include "almanac/rules/qimen_chart.h"
#include "tests/support/fixed_offset_term_zone.h"

namespace lumeo {
namespace {

const FixedOffsetTermZone kZone(-13);
const DateTime kSpringBegins = MakeDateTime(2014, 2, 3, 17, 3, 10);  // 02-04 06:03:10 in China

TEST(AlmanacPageInAZone, ShowsTermTimesAndPillarsOnTheLocalClock) {
    EXPECT_EQ(MonthSolarTerms(2, YearTerms(2014, kZone)),
              "立春：2014年2月3日17时3分10秒 雨水：2014年2月18日12时59分23秒");
    struct Case {
        DateTime moment;
        const char* pillars;
    };
    const Case cases[] = {
        {AddSeconds(kSpringBegins, -1), "：癸巳年    乙丑月    乙巳日    乙酉时"},
        {kSpringBegins, "：甲午年    丙寅月    乙巳日    乙酉时"},
    };
    for (const Case& c : cases) {
        const std::string page = ComposeAlmanacPageText(c.moment, AlmanacPageAddresses{}, kZone).text;
        EXPECT_NE(page.find(c.pillars), std::string::npos) << c.pillars;
    }
}

TEST(QimenChartInAZone, FramesTheChartWithLocalTermMoments) {
    const QimenChart chart(kSpringBegins, kZone);
    EXPECT_EQ(chart.TermMoment(1), kSpringBegins);
    EXPECT_EQ(chart.TermMoment(0), MakeDateTime(2013, 12, 21, 12, 10, 59));  // 冬至 2013: 12-22 01:10:59 in China
    EXPECT_EQ(chart.dayGanZhi->name(), "乙巳");
    EXPECT_EQ(chart.hourGanZhi->name(), "乙酉");
}

}  // namespace
}  // namespace lumeo
