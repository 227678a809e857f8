#include "calendar/sexagenary.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/date_time.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

std::string Pillars(DateTime moment) {
    std::string year = "?", month = "?", day = "?", hour = "?";
    if (!GanZhiTextsOfDate(moment, &year, &month, &day, &hour)) return "failed";
    return year + " " + month + " " + day + " " + hour;
}

TEST(GanZhiOfDate, PillarsOfKnownMoments) {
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
        {MakeDateTime(2049, 1, 1, 0, 0, 0), "   "},
        {MakeDateTime(2060, 6, 1, 12, 0, 0), "   "},
        {MakeDateTime(1901, 2, 18, 23, 59, 59), "   "},
        {MakeDateTime(1901, 1, 1, 0, 0, 0), "   "},
        {MakeDateTime(1900, 12, 31, 23, 59, 59), "failed"},
        {MakeDateTime(1900, 1, 1, 0, 0, 0), "failed"},
        {kNoDate, "failed"},
    };
    for (const Case& c : kCases) {
        const DateTimeParts p = SplitDateTime(c.moment);
        EXPECT_EQ(Pillars(c.moment), c.pillars)
            << p.year << "-" << p.month << "-" << p.day << " " << p.hour << ":" << p.minute << ":" << p.second;
    }
}

TEST(GanZhiOfDate, FailureLeavesOutputsAndRangeEdgesZeroThem) {
    int year = -1, month = -1, day = -1, hour = -1;
    EXPECT_FALSE(GanZhiOfDate(MakeDateTime(1900, 6, 1), &year, &month, &day, &hour));
    EXPECT_EQ(std::tuple(year, month, day, hour), std::tuple(-1, -1, -1, -1));
    EXPECT_TRUE(GanZhiOfDate(MakeDateTime(2049, 6, 1), &year, &month, &day, &hour));
    EXPECT_EQ(std::tuple(year, month, day, hour), std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(GanZhiOfDate(MakeDateTime(2014, 2, 4, 6, 3, 10), &year, nullptr, &day));
    EXPECT_EQ(std::tuple(year, day), std::tuple(31, 43));  // 甲午, 丙午
}

// Over the whole range: the day pillar advances by one every day at 23:00,
// the hour stem follows the day stem, and the month pillar changes only on
// the odd term days at the term's second.
TEST(GanZhiOfDate, CyclesRunOnOverTheWholeRange) {
    int lastDay = 0;
    for (DateTime date = MakeDateTime(1901, 2, 19); date <= MakeDateTime(2048, 12, 31); date = AddDays(date, 1)) {
        int year = 0, month = 0, day = 0, hour = 0, lateDay = 0, lateHour = 0;
        const DateTimeParts d = SplitDateTime(date);
        ASSERT_TRUE(GanZhiOfDate(MakeDateTime(d.year, d.month, d.day, 12), &year, &month, &day, &hour));
        ASSERT_TRUE(GanZhiOfDate(MakeDateTime(d.year, d.month, d.day, 23), nullptr, nullptr, &lateDay, &lateHour));
        if (lastDay != 0) {
            ASSERT_EQ(day, lastDay % 60 + 1);
        }
        ASSERT_EQ(lateDay, day % 60 + 1);
        ASSERT_EQ(BranchOf(hour), 7);  // noon is 午
        ASSERT_EQ(BranchOf(lateHour), 1);
        ASSERT_EQ(StemOf(lateHour), (StemOf(lateDay) - 1) % 5 * 2 + 1);  // 五鼠遁
        ASSERT_NE(month, 0);
        ASSERT_NE(year, 0);
        lastDay = day;
    }
}

TEST(GanZhiIndex, PairsStemAndBranch) {
    EXPECT_EQ(GanZhiIndex(1, 1), 1);
    EXPECT_EQ(GanZhiIndex(10, 12), 60);
    EXPECT_EQ(GanZhiIndex(1, 11), 11);  // 甲戌
    EXPECT_EQ(GanZhiIndex(1, 2), 0);
    EXPECT_EQ(GanZhiIndex(0, 1), 0);
    EXPECT_EQ(GanZhiIndex(11, 1), 0);
    for (int i = 1; i <= 60; ++i) EXPECT_EQ(GanZhiIndex(StemOf(i), BranchOf(i)), i);
}

TEST(GanZhiName, NamesTheSixtyIndices) {
    EXPECT_EQ(GanZhiName(1), "甲子");
    EXPECT_EQ(GanZhiName(2), "乙丑");
    EXPECT_EQ(GanZhiName(31), "甲午");
    EXPECT_EQ(GanZhiName(60), "癸亥");
    EXPECT_EQ(GanZhiName(0), "");
    EXPECT_EQ(GanZhiName(61), "");
}

TEST(ZodiacOfYear, CountsFromTheRat) {
    int animal = 0;
    EXPECT_EQ(ZodiacOfYear(2014, &animal), "马");
    EXPECT_EQ(animal, 7);
    EXPECT_EQ(ZodiacOfYear(2020, &animal), "鼠");
    EXPECT_EQ(animal, 1);
    EXPECT_EQ(ZodiacOfYear(2019, &animal), "猪");
    EXPECT_EQ(animal, 12);
    EXPECT_EQ(ZodiacOfYear(1), "鸡");
}

TEST(NaYin, LooksUpPairsByExactName) {
    EXPECT_EQ(NaYin("甲子"), "海中金");
    EXPECT_EQ(NaYin("乙丑"), "海中金");
    EXPECT_EQ(NaYin("甲午"), "沙中金");
    EXPECT_EQ(NaYin("丙午"), "天河水");
    EXPECT_EQ(NaYin("壬戌"), "大海水");
    EXPECT_EQ(NaYin("癸亥"), "大海水");
    for (const char* bad : {"", "甲", "甲丑", "甲子 ", "子甲", "甲子乙", "ab"}) EXPECT_EQ(NaYin(bad), "") << bad;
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

TEST(GanZhi, NameAndIndexAgreeOverTheCycle) {
    for (int index = 1; index <= 60; ++index) {
        const GanZhi pair = GanZhi::OfIndex(index);
        ASSERT_FALSE(pair.empty());
        EXPECT_EQ(pair.stem(), StemOf(index));
        EXPECT_EQ(pair.branch(), BranchOf(index));
        EXPECT_EQ(pair.name(), GanZhiName(index));
        EXPECT_EQ(GanZhi::OfName(pair.name()), pair) << index;
    }
    const GanZhi jiaXu = GanZhi::OfName("甲戌");
    EXPECT_EQ(jiaXu.index(), 11);
    EXPECT_EQ(jiaXu.stemName(), "甲");
    EXPECT_EQ(jiaXu.branchName(), "戌");
}

TEST(GanZhi, NoPairForAnythingElse) {
    for (const char* text : {"", "甲", "甲丑", "子甲", "甲子乙", "ab"})
        EXPECT_TRUE(GanZhi::OfName(text).empty()) << text;
    for (const int index : {0, 61, -1}) EXPECT_TRUE(GanZhi::OfIndex(index).empty()) << index;
    const GanZhi none;
    EXPECT_EQ(none.index(), 0);
    EXPECT_EQ(none.stem(), 0);
    EXPECT_EQ(none.branch(), 0);
    EXPECT_EQ(none.name(), "");
}

TEST(PillarsOf, AgreesWithTheIndicesOfTheMoment) {
    for (const DateTime moment : {MakeDateTime(2014, 10, 2, 1, 30), MakeDateTime(2014, 2, 4, 6, 3, 10),
                                  MakeDateTime(2000, 1, 1, 23), MakeDateTime(1901, 2, 18, 12)}) {
        int year = 0, month = 0, day = 0, hour = 0;
        GanZhiOfDate(moment, &year, &month, &day, &hour);
        const FourPillars pillars = PillarsOf(moment);
        EXPECT_EQ(pillars.year.index(), year);
        EXPECT_EQ(pillars.month.index(), month);
        EXPECT_EQ(pillars.day.index(), day);
        EXPECT_EQ(pillars.hour.index(), hour);
    }
    EXPECT_EQ(PillarsOf(MakeDateTime(2014, 10, 2, 23)).day.name(), "丁未");
}

TEST(StemBranchNumbers, PositionsInTheCycleAndZeroForAnythingElse) {
    EXPECT_EQ(StemNumber("甲"), 1);
    EXPECT_EQ(StemNumber("癸"), 10);
    EXPECT_EQ(BranchNumber("子"), 1);
    EXPECT_EQ(BranchNumber("亥"), 12);
    for (const char* notOne : {"", "子", "甲乙", "a"}) EXPECT_EQ(StemNumber(notOne), 0) << notOne;
    for (const char* notOne : {"", "甲", "子丑", "1"}) EXPECT_EQ(BranchNumber(notOne), 0) << notOne;
}

}  // namespace
}  // namespace lumeo
