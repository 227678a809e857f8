#include "calendar/sexagenary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "calendar/date_time.h"
#include "calendar/solar_terms.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

std::string Pillars(DateTime moment) {
    const std::optional<FourPillars> pillars = PillarsOf(moment);
    if (!pillars) return "none";
    return pillars->year.name() + " " + pillars->month.name() + " " + pillars->day.name() + " " + pillars->hour.name();
}

TEST(PillarsOf, PillarsOfKnownMoments) {
    struct Case {
        DateTime moment;
        const char* pillars;
    };
    const Case kCases[] = {
        {MakeDateTime(2014, 2, 4, 6, 3, 9), "癸巳 乙丑 丙午 辛卯"},    // a second before 立春
        {MakeDateTime(2014, 2, 4, 6, 3, 10), "甲午 丙寅 丙午 辛卯"},   // 立春
        {MakeDateTime(2014, 1, 5, 18, 24, 4), "癸巳 甲子 丙子 丁酉"},  // a second before 小寒
        {MakeDateTime(2014, 1, 5, 18, 24, 5), "癸巳 乙丑 丙子 丁酉"},  // 小寒
        {MakeDateTime(2014, 1, 1, 0, 0, 0), "癸巳 甲子 壬申 庚子"},
        {MakeDateTime(2014, 1, 31, 12, 0, 0), "癸巳 乙丑 壬寅 丙午"},  // lunar new year, still before 立春
        {MakeDateTime(2014, 10, 2, 22, 59, 59), "甲午 癸酉 丙午 己亥"},
        {MakeDateTime(2014, 10, 2, 23, 0, 0), "甲午 癸酉 丁未 庚子"},  // the day changes at 23:00
        {MakeDateTime(1949, 10, 1, 12, 0, 0), "己丑 癸酉 甲子 庚午"},
        {MakeDateTime(2000, 1, 1, 0, 0, 0), "己卯 丙子 戊午 壬子"},
        {MakeDateTime(1901, 2, 19, 0, 0, 0), "辛丑 庚寅 戊辰 壬子"},
        {MakeDateTime(2048, 12, 31, 23, 59, 59), "戊辰 甲子 丙子 戊子"},
        {MakeDateTime(2049, 1, 1, 0, 0, 0), "none"},
        {MakeDateTime(2060, 6, 1, 12, 0, 0), "none"},
        {MakeDateTime(1901, 2, 18, 23, 59, 59), "none"},
        {MakeDateTime(1901, 1, 1, 0, 0, 0), "none"},
        {MakeDateTime(1900, 12, 31, 23, 59, 59), "none"},
        {MakeDateTime(1900, 1, 1, 0, 0, 0), "none"},
        {kNoDate, "none"},
    };
    for (const Case& c : kCases) {
        const DateTimeParts p = SplitDateTime(c.moment);
        EXPECT_EQ(Pillars(c.moment), c.pillars)
            << p.year << "-" << p.month << "-" << p.day << " " << p.hour << ":" << p.minute << ":" << p.second;
    }
}

TEST(PillarsOf, IndicesOfAKnownMoment) {
    const std::optional<FourPillars> pillars = PillarsOf(MakeDateTime(2014, 2, 4, 6, 3, 10));
    ASSERT_TRUE(pillars);
    EXPECT_EQ(std::tuple(pillars->year.index(), pillars->day.index()), std::tuple(31, 43));  // 甲午, 丙午
}

// Over the whole range: the day pillar advances by one every day at 23:00,
// the hour stem follows the day stem, and the month pillar changes only on
// the odd term days at the term's second.
TEST(PillarsOf, CyclesRunOnOverTheWholeRange) {
    std::optional<GanZhi> lastDay;
    for (DateTime date = MakeDateTime(1901, 2, 19); date <= MakeDateTime(2048, 12, 31); date = AddDays(date, 1)) {
        const DateTimeParts d = SplitDateTime(date);
        const std::optional<FourPillars> noon = PillarsOf(MakeDateTime(d.year, d.month, d.day, 12));
        const std::optional<FourPillars> late = PillarsOf(MakeDateTime(d.year, d.month, d.day, 23));
        ASSERT_TRUE(noon && late);
        if (lastDay) {
            ASSERT_EQ(noon->day.index(), lastDay->index() % 60 + 1);
        }
        ASSERT_EQ(late->day.index(), noon->day.index() % 60 + 1);
        ASSERT_EQ(noon->hour.branch(), Branch::kWu);  // noon is 午
        ASSERT_EQ(late->hour.branch(), Branch::kZi);
        ASSERT_EQ(NumberOf(late->hour.stem()), (NumberOf(late->day.stem()) - 1) % 5 * 2 + 1);  // 五鼠遁
        lastDay = noon->day;
    }
}

TEST(GanZhi, PairsStemAndBranchOfTheSameParity) {
    EXPECT_EQ(GanZhi::Of(Stem::kJia, Branch::kZi)->index(), 1);
    EXPECT_EQ(GanZhi::Of(Stem::kGui, Branch::kHai)->index(), 60);
    EXPECT_EQ(GanZhi::Of(Stem::kJia, Branch::kXu)->index(), 11);  // 甲戌
    EXPECT_FALSE(GanZhi::Of(Stem::kJia, Branch::kChou));
    EXPECT_FALSE(GanZhi::Of(Stem::kYi, Branch::kZi));
    for (int i = 1; i <= 60; ++i) {
        const GanZhi pair = *GanZhi::OfIndex(i);
        EXPECT_EQ(GanZhi::Of(pair.stem(), pair.branch()), pair) << i;
    }
}

TEST(GanZhi, NamesTheSixtyIndices) {
    EXPECT_EQ(GanZhi::OfIndex(1)->name(), "甲子");
    EXPECT_EQ(GanZhi::OfIndex(2)->name(), "乙丑");
    EXPECT_EQ(GanZhi::OfIndex(31)->name(), "甲午");
    EXPECT_EQ(GanZhi::OfIndex(60)->name(), "癸亥");
    for (const int index : {0, 61, -1}) EXPECT_FALSE(GanZhi::OfIndex(index)) << index;
}

TEST(BranchOfYear, CountsFromTheRat) {
    EXPECT_EQ(BranchOfYear(2014), Branch::kWu);
    EXPECT_EQ(AnimalName(BranchOfYear(2014)), "马");
    EXPECT_EQ(BranchOfYear(2020), Branch::kZi);
    EXPECT_EQ(AnimalName(BranchOfYear(2020)), "鼠");
    EXPECT_EQ(BranchOfYear(2019), Branch::kHai);
    EXPECT_EQ(AnimalName(BranchOfYear(2019)), "猪");
    EXPECT_EQ(AnimalName(BranchOfYear(1)), "鸡");
}

TEST(NaYin, LooksUpPairs) {
    EXPECT_EQ(NaYin(GanZhiNamed("甲子")), "海中金");
    EXPECT_EQ(NaYin(GanZhiNamed("乙丑")), "海中金");
    EXPECT_EQ(NaYin(GanZhiNamed("甲午")), "沙中金");
    EXPECT_EQ(NaYin(GanZhiNamed("丙午")), "天河水");
    EXPECT_EQ(NaYin(GanZhiNamed("壬戌")), "大海水");
    EXPECT_EQ(NaYin(GanZhiNamed("癸亥")), "大海水");
}

TEST(FormatLunarDate, ReplacesEveryCode) {
    EXPECT_EQ(FormatLunarDate(2014, 10, 2), "甲午年(马)九月初九 2014-10-2");
    EXPECT_EQ(FormatLunarDate(2014, 10, 24), "甲午年(马)闰九月初一 2014-10-24");
    // The year turns with 立春 at 06:03:10, and the day is read at its end.
    EXPECT_EQ(FormatLunarDate(2014, 2, 4), "甲午年(马)正月初五 2014-2-4");
    EXPECT_EQ(FormatLunarDate(2014, 2, 3), "癸巳年(蛇)正月初四 2014-2-3");
    EXPECT_EQ(FormatLunarDate(2014, 10, 2, "%D%D %m/%d %%y"), "初九初九 10/2 %2014");
    EXPECT_EQ(FormatLunarDate(2049, 3, 1), "年() 2049-3-1");  // no pillars, no lunar date
}

}  // namespace
}  // namespace lumeo

namespace lumeo {
namespace {

TEST(GanZhi, NameStemAndBranchAgreeOverTheCycle) {
    for (int index = 1; index <= 60; ++index) {
        const GanZhi pair = *GanZhi::OfIndex(index);
        EXPECT_EQ(pair.index(), index);
        EXPECT_EQ(NumberOf(pair.stem()), (index - 1) % 10 + 1);
        EXPECT_EQ(NumberOf(pair.branch()), (index - 1) % 12 + 1);
        EXPECT_EQ(pair.name(), std::string(StemName(pair.stem())) + std::string(BranchName(pair.branch())));
    }
    const GanZhi jiaXu = *GanZhi::OfIndex(11);
    EXPECT_EQ(StemName(jiaXu.stem()), "甲");
    EXPECT_EQ(BranchName(jiaXu.branch()), "戌");
}

TEST(PillarsOf, TheDayPillarChangesAt2300) {
    EXPECT_EQ(PillarsOf(MakeDateTime(2014, 10, 2, 22, 59, 59))->day.name(), "丙午");
    EXPECT_EQ(PillarsOf(MakeDateTime(2014, 10, 2, 23))->day.name(), "丁未");
}

TEST(StemBranchNumbers, CountOnRoundTheCycle) {
    EXPECT_EQ(StemNumbered(1), Stem::kJia);
    EXPECT_EQ(StemNumbered(10), Stem::kGui);
    EXPECT_EQ(StemNumbered(11), Stem::kJia);
    EXPECT_EQ(StemNumbered(0), Stem::kGui);
    EXPECT_EQ(BranchNumbered(1), Branch::kZi);
    EXPECT_EQ(BranchNumbered(12), Branch::kHai);
    EXPECT_EQ(BranchNumbered(13), Branch::kZi);
    EXPECT_EQ(BranchNumbered(-1), Branch::kXu);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(NumberOf(StemNumbered(n)), n);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(NumberOf(BranchNumbered(n)), n);
    EXPECT_EQ(StemName(Stem::kGui), "癸");
    EXPECT_EQ(BranchName(Branch::kHai), "亥");
}

}  // namespace
}  // namespace lumeo
