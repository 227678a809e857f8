/*
 * Checks the page's label texts: the full date-time text, the star sign of a month and day, the
 * season and rank of a lunar month, the build branch of each lunar month, a month's two solar
 * terms with their moments, the moon phase name of a lunar day, and the lunar mansion of a
 * calendar day.
 */
#include "almanac/page_labels.h"

#include <gtest/gtest.h>

#include "calendar/date_time.h"
#include "calendar/year_terms.h"

namespace lumeo {
namespace {

TEST(FullDateTimeText, EndsAtTheLastNonZeroTimeField) {
    struct Case {
        DateTime moment;
        const char* text;
    };
    // Time fields are dropped only from the end: at 00:00:05 the zero hour and minute stay because
    // the seconds are non-zero, while a midnight moment ends at the day.
    const Case kCases[] = {
        {MakeDateTime(2014, 3, 8, 9, 5, 7), "2014年3月8日9时5分7秒"},
        {MakeDateTime(2014, 3, 8), "2014年3月8日"},
        {MakeDateTime(2014, 1, 5, 18), "2014年1月5日18时"},
        {MakeDateTime(2014, 1, 5, 0, 0, 5), "2014年1月5日0时0分5秒"},
        {MakeDateTime(2014, 1, 5, 0, 30), "2014年1月5日0时30分"},
        {MakeDateTime(2014, 12, 31, 23, 59, 59), "2014年12月31日23时59分59秒"},
    };
    for (const Case& c : kCases) EXPECT_EQ(FullDateTimeText(c.moment), c.text);
}

TEST(StarSign, ChangesSignAfterTheMonthsLimit) {
    struct Case {
        int month;
        int day;
        const char* sign;
    };
    // Each pair is the last day of one sign and the first of the next; months 13 and 0 still
    // return a sign rather than empty.
    constexpr Case kCases[] = {
        {2, 19, "水瓶座"},  {2, 20, "双鱼座"},  {12, 21, "射手座"}, {12, 22, "魔羯座"},
        {1, 20, "魔羯座"},  {1, 21, "水瓶座"},  {8, 23, "狮子座"},  {8, 24, "处女座"},
        {11, 22, "天蝎座"}, {11, 23, "射手座"}, {13, 21, "射手座"}, {0, 22, "魔羯座"},
    };
    for (const Case& c : kCases) EXPECT_EQ(StarSign(c.month, c.day), c.sign) << c.month << "/" << c.day;
}

// The season comes from the lunar month and the rank from the month branch, so the two can
// disagree across a term boundary.
TEST(MonthSeasonText, JoinsTheLunarSeasonAndTheBranchRank) {
    EXPECT_EQ(MonthSeasonText(Branch::kChen, 4), "夏季 季月");
    EXPECT_EQ(MonthSeasonText(Branch::kYin, 1), "春季 孟月");
    // 巳 ranks 孟 as the first branch of summer, while lunar month 3 still reads spring.
    EXPECT_EQ(MonthSeasonText(Branch::kSi, 3), "春季 孟月");  // a third month after 立夏
    EXPECT_EQ(MonthSeasonText(Branch::kYou, 8), "秋季 仲月");
    EXPECT_EQ(MonthSeasonText(Branch::kZi, 12), "冬季 仲月");
    EXPECT_EQ(MonthSeasonText(Branch::kChou, 12), "冬季 季月");
    EXPECT_EQ(MonthSeasonText(Branch::kWu, 5), "夏季 仲月");
    EXPECT_EQ(MonthSeasonText(Branch::kHai, 10), "冬季 孟月");
    // A lunar month outside 1..12 gives empty text.
    EXPECT_EQ(MonthSeasonText(Branch::kZi, 13), "");
}

TEST(MonthBuildName, NamesTheBranchOfEachLunarMonth) {
    EXPECT_EQ(MonthBuildName(1), "正月建寅");
    EXPECT_EQ(MonthBuildName(11), "冬月建子");
    EXPECT_EQ(MonthBuildName(12), "腊月建丑");
    EXPECT_EQ(MonthBuildName(0), "");
    EXPECT_EQ(MonthBuildName(13), "");
}

TEST(MonthSolarTerms, LabelsTheTwoTermsOfTheMonthWithTheirMoments) {
    // The two labels are joined without a separator in December and with a space in January.
    EXPECT_EQ(MonthSolarTerms(12, YearTerms(2024)), "大雪：2024年12月6日23时16分57秒冬至：2024年12月21日17时20分29秒");
    EXPECT_EQ(MonthSolarTerms(1, YearTerms(2024)), "小寒：2024年1月6日4时49分18秒 大寒：2024年1月20日22时7分16秒");
    // Month 13 gives the same label as month 12.
    EXPECT_EQ(MonthSolarTerms(13, YearTerms(2024)), MonthSolarTerms(12, YearTerms(2024)));
}

TEST(MoonPhaseName, NamesEachLunarDay) {
    struct Case {
        int day;
        const char* name;
    };
    // Days outside 1..30 still get a name instead of empty text.
    constexpr Case kCases[] = {
        {1, "新(朔)月"}, {2, "既朔月"},    {7, "上弦月"},    {9, "九夜月"},  {10, "宵月"},
        {14, "小望月"},  {15, "满(望)月"}, {21, "渐亏凸月"}, {24, "有明月"}, {27, "娥眉残月"},
        {30, "晦月"},    {31, "有明月"},   {0, "夕月"},
    };
    for (const Case& c : kCases) EXPECT_EQ(MoonPhaseName(c.day), c.name) << c.day;
}

TEST(LunarMansion, AdvancesOneEntryEachCalendarDay) {
    // 23:59 on 1 January still gives that day's entry while midnight gives the next one, so the
    // mansion follows the calendar day and not the 23:00 day change.
    EXPECT_EQ(LunarMansion(MakeDateTime(1900, 1, 1, 23, 59)),
              "<b>东方心月狐-凶</b> <font color=#996600>释义:"
              "心行造作大为凶，事事教君殁始终；埋葬婚姻皆不利，三年之内豁重重</font>");
    EXPECT_EQ(LunarMansion(MakeDateTime(1900, 1, 2)),
              "<b>东方尾火虎-吉</b> <font color=#996600>释义:"
              "尾行造作庆财丁，开门放水子孙兴；埋葬婚姻依此日，代代公候达帝京</font>");
    EXPECT_EQ(LunarMansion(MakeDateTime(1900, 1, 3, 12)),
              "<b>东方箕水豹-吉</b> <font color=#996600>释义:"
              "箕星造作主高强，开创门前大吉昌；，嫁娶修坟皆吉利，库满金银谷满仓</font>");
    EXPECT_EQ(LunarMansion(MakeDateTime(1900, 1, 24)),
              "<b>南方轸水蚓-吉</b> <font color=#996600>释义:"
              "轸星造作主升官，婚姻同是受皇封；埋葬文星高照耀，堆金积玉巨兴隆</font>");
    EXPECT_EQ(LunarMansion(MakeDateTime(1900, 1, 25)),
              "<b>东方角木蛟-吉</b> <font color=#996600>释义:"
              "角星造作主荣昌,文人及第见君王;嫁娶婚姻多贵子,修坟埋葬主双亡</font>");
    // The mansions repeat every 28 calendar days whatever the hour, e.g. 08:00 on 06-21 and 20:00
    // 28 days later.
    EXPECT_EQ(LunarMansion(MakeDateTime(2024, 6, 21, 8)), LunarMansion(MakeDateTime(2024, 6, 21 + 28, 20)));
}

}  // namespace
}  // namespace lumeo
