/*
 * Checks how a QimenChart built from a moment finds its time frame and then its dun and ju. The
 * constructor alone fills the year, the day and hour pillars and the term moments around the year;
 * HeadDates and HeadTest locate the head days that open a 上元 around a term interval; Compute then
 * takes dun and ju from the term whose head day has arrived. Cases sit on term moments, one second
 * before them, on the midnight edges of head days and around the solstices, where yin or yang can
 * hold past the solstice or begin before it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "almanac/rules/qimen_chart.h"
#include "calendar/date_time.h"
#include "calendar/solar_terms.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

constexpr int kYin = QimenChart::kYin;
constexpr int kYang = QimenChart::kYang;

// Keeps the six fields apart so failing cases can be printed by Describe as well as turned into a
// DateTime.
struct Moment {
    int year, month, day, hour, minute, second;
    DateTime Value() const { return MakeDateTime(year, month, day, hour, minute, second); }
};

// 32 bytes hold the 19-character timestamp and its terminator.
std::string Describe(const Moment& m) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour, m.minute,
                  m.second);
    return text;
}

DateTime OneSecondBefore(DateTime moment) {
    const DateTimeParts t = SplitDateTime(moment);
    return MakeDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second - 1);
}

// Builds and runs Compute in one step for the cases that only read dun and ju.
QimenChart ComputedChart(const Moment& moment) {
    QimenChart chart(moment.Value());
    chart.Compute();
    return chart;
}

TEST(QimenTimeFrame, TakesTheDayAndHourNamesAndTheTermMomentsAroundTheYear) {
    // Only the constructor runs here: the pillars and term moments are already filled before
    // Compute.
    const QimenChart chart(MakeDateTime(2014, 1, 1, 12));
    EXPECT_EQ(chart.year, 2014);
    EXPECT_EQ(chart.dayGanZhi->name(), "壬申");
    EXPECT_EQ(chart.hourGanZhi->name(), "丙午");
    // Slot 0 is the previous 冬至, slots 1..24 this year's terms from 立春 with 小寒 and 大寒 at 23 and 24
    // falling in January, and the listed later slots reach into the next year.
    const struct {
        int slot;
        int year;
        int number;
        DateTime date;
    } terms[] = {
        {0, 2013, 22, MakeDateTime(2013, 12, 22)},   // the previous 冬至
        {1, 2014, 1, MakeDateTime(2014, 2, 4)},      // 立春
        {10, 2014, 10, MakeDateTime(2014, 6, 21)},   // 夏至
        {22, 2014, 22, MakeDateTime(2014, 12, 22)},  // 冬至
        {23, 2014, 23, MakeDateTime(2014, 1, 5)},    // 小寒, in January before 立春
        {24, 2014, 24, MakeDateTime(2014, 1, 20)},   // 大寒
        {25, 2015, 23, MakeDateTime(2015, 1, 6)},    // next January's 小寒
        {27, 2015, 10, MakeDateTime(2015, 6, 22)},   // next year's 夏至
    };
    for (const auto& t : terms) {
        // TermMoment returns the exact term moment, and DateOf its calendar day.
        EXPECT_EQ(chart.TermMoment(t.slot), SolarTermDate(t.year, t.number)) << t.slot;
        EXPECT_EQ(DateOf(chart.TermMoment(t.slot)), t.date) << t.slot;
    }
}

// The day pillar turns at 23:00, so 23:00 on 1 January already reads as the next day.
TEST(QimenTimeFrame, DayNameChangesAtElevenAtNight) {
    EXPECT_EQ(QimenChart(MakeDateTime(2014, 1, 1, 22, 59, 59)).dayGanZhi->name(), "壬申");
    EXPECT_EQ(QimenChart(MakeDateTime(2014, 1, 1, 23)).dayGanZhi->name(), "癸酉");
}

TEST(QimenTimeFrame, YuanOfDayCountsFiveDaysEachFromTheHeadDays) {
    const struct {
        const char* name;
        int yuan;
    } cases[] = {
        {"甲子", 1}, {"戊辰", 1}, {"己巳", 2}, {"癸酉", 2}, {"甲戌", 3}, {"戊寅", 3},
        {"己卯", 1}, {"甲申", 2}, {"甲寅", 2}, {"戊午", 2}, {"己未", 3}, {"癸亥", 3},
    };
    // The sixty days run in blocks of five through 上元, 中元 and 下元, repeating every fifteen days: 甲申
    // is index 20, block 4, and 4 mod 3 gives 1, so it is 中元 (2).
    for (const auto& c : cases) EXPECT_EQ(QimenChart::YuanOfDay(GanZhiNamed(c.name)), c.yuan) << c.name;
    EXPECT_EQ(QimenChart::YuanOfDay(std::nullopt), 3);  // no day reads as 下元
}

TEST(QimenTimeFrame, HeadDayIsTheNearestDayOpeningAShangYuan) {
    const struct {
        DateTime date;
        DateTime head;
    } cases[] = {
        {MakeDateTime(2013, 12, 24), MakeDateTime(2013, 12, 24)},  // 甲子 itself
        {MakeDateTime(2014, 1, 1), MakeDateTime(2013, 12, 24)},    // 壬申: eight days back
        {MakeDateTime(2014, 1, 2), MakeDateTime(2014, 1, 8)},      // 癸酉: six days on, to 己卯
        {MakeDateTime(2014, 1, 8), MakeDateTime(2014, 1, 8)},      // 己卯 itself
    };
    for (const auto& c : cases) {
        QimenChart chart;
        // HeadDates sets juStartDay from its first date and nextJuStartDay from its second;
        // calling it with the date in each place checks that both slots resolve the same head.
        chart.HeadDates(c.date, AddDays(c.date, 1));
        EXPECT_EQ(chart.juStartDay, c.head) << c.date;
        chart.HeadDates(AddDays(c.date, -1), c.date);
        EXPECT_EQ(chart.nextJuStartDay, c.head) << c.date;
    }
}

TEST(QimenTimeFrame, HeadTestPlacesTheChartDateAgainstBothHeadDays) {
    // 小寒 2014 (head 01-08) to 大寒 (head 01-23).
    const DateTime start = SolarTermDate(2014, 23);
    const DateTime end = SolarTermDate(2014, 24);
    const struct {
        Moment moment;
        int head;
    } cases[] = {
        {{2014, 1, 7, 23, 59, 59}, -1},
        {{2014, 1, 8, 0, 0, 0}, 0},
        {{2014, 1, 22, 23, 59, 59}, 0},
        {{2014, 1, 23, 0, 0, 0}, 1},
    };
    // HeadTest gives -1 before the start term's head day, 0 from that head up to the day before
    // the next head, and 1 from the next head on; each edge falls at midnight, and both head dates
    // are filled as it runs.
    for (const auto& c : cases) {
        QimenChart chart(c.moment.Value());
        EXPECT_EQ(chart.HeadTest(start, end), c.head) << Describe(c.moment);
        EXPECT_EQ(chart.juStartDay, MakeDateTime(2014, 1, 8));
        EXPECT_EQ(chart.nextJuStartDay, MakeDateTime(2014, 1, 23));
    }
}

// At the exact term second the new interval's heads apply; one second earlier the previous
// interval still holds.
TEST(QimenTimeFrame, MomentAtATermMomentBelongsToTheIntervalStartingThere) {
    // 小寒 2014: one second earlier the 冬至 interval (head 2013-12-24) holds.
    const DateTime minorCold = SolarTermDate(2014, 23);
    QimenChart before(OneSecondBefore(minorCold));
    before.Compute();
    EXPECT_EQ(before.juStartDay, MakeDateTime(2013, 12, 24));
    EXPECT_EQ(before.nextJuStartDay, MakeDateTime(2014, 1, 8));
    QimenChart at(minorCold);
    at.Compute();
    EXPECT_EQ(at.juStartDay, MakeDateTime(2014, 1, 8));
    EXPECT_EQ(at.nextJuStartDay, MakeDateTime(2014, 1, 23));
}

TEST(QimenTimeFrame, JuComesFromTheTermWhoseHeadDayHasCome) {
    const struct {
        Moment moment;
        int dun;
        int ju;
        const char* why;
    } cases[] = {
        {{2014, 1, 1, 12, 0, 0}, kYang, 7, "1 January: 冬至 interval, 壬申 中元"},
        {{2014, 1, 6, 12, 0, 0}, kYang, 4, "小寒 begun, its head day not yet: 冬至 下元 (丁丑)"},
        {{2014, 1, 8, 12, 0, 0}, kYang, 2, "小寒 head day 己卯: 小寒 上元"},
        {{2013, 12, 22, 12, 0, 0}, kYin, 1, "after 冬至, before its head day: 大雪 下元 (壬戌)"},
        {{2013, 12, 24, 12, 0, 0}, kYang, 1, "冬至 head day 甲子: 冬至 上元"},
        {{2014, 7, 21, 12, 0, 0}, kYin, 5, "小暑 下元 (癸巳)"},
        {{2014, 7, 22, 12, 0, 0}, kYin, 7, "大暑 head day 甲午 comes a day before 大暑: 大暑 上元"},
        {{2014, 12, 20, 12, 0, 0}, kYin, 1, "冬至 上元 starts early, the dun stays yin"},
    };
    for (const auto& c : cases) {
        const QimenChart chart = ComputedChart(c.moment);
        EXPECT_EQ(chart.dun, c.dun) << Describe(c.moment) << ": " << c.why;
        EXPECT_EQ(chart.ju, c.ju) << Describe(c.moment) << ": " << c.why;
    }
}

struct DunCase {
    Moment moment;
    int dun;
};

// Only the dun is compared; each case is printed with its moment on failure.
void ExpectDuns(const std::vector<DunCase>& cases) {
    for (const DunCase& c : cases) EXPECT_EQ(ComputedChart(c.moment).dun, c.dun) << Describe(c.moment);
}

// The count G continues from the solstice day's number past 60. The 2013 and 2024 solstices keep
// yin until G passes 60, while after the 2023 solstice yang returns on 12-28 with G still at 57; a
// solstice on 丁卯 (4) gives yang the same day.
TEST(QimenDun, YinLingersAfterWinterSolsticeWhileTheCountedDayIsIn51To60) {
    ExpectDuns({
        // 冬至 2013-12-22 01:10:59, 壬戌 (59).
        {{2013, 12, 22, 0, 30, 0}, kYin},   // still the yin half; the solstice's day 59 keeps yin
        {{2013, 12, 22, 12, 0, 0}, kYin},   // G = 59
        {{2013, 12, 23, 12, 0, 0}, kYin},   // G = 60
        {{2013, 12, 24, 12, 0, 0}, kYang},  // G = 61
        {{2013, 12, 27, 12, 0, 0}, kYang},  // G = 64, a = 5
        // 冬至 2024-12-21 17:20:29, 己未 (56).
        {{2024, 12, 21, 20, 0, 0}, kYin},   // G = 56
        {{2024, 12, 25, 12, 0, 0}, kYin},   // G = 60
        {{2024, 12, 26, 12, 0, 0}, kYang},  // G = 61, a = 5
        // 冬至 2023-12-22 11:27:17, 甲寅 (51).
        {{2023, 12, 27, 12, 0, 0}, kYin},   // G = 56, a = 5
        {{2023, 12, 28, 12, 0, 0}, kYang},  // a = 6: far from the next solstice
        // 冬至 2014-12-22 07:03:00, 丁卯 (4).
        {{2014, 12, 22, 12, 0, 0}, kYang},
    });
}

TEST(QimenDun, YangLingersAfterSummerSolsticeWhileTheCountedDayIsIn51To60) {
    ExpectDuns({
        // 夏至 2014-06-21 18:51:13, 癸亥 (60).
        {{2014, 6, 21, 20, 0, 0}, kYang},  // G = 60
        {{2014, 6, 22, 12, 0, 0}, kYin},   // G = 61
    });
    // 夏至 2003-06-22 03:10, 丙寅 (3): the yang half keeps yang up to the second of the solstice.
    const DateTime solstice = SolarTermDate(2003, 10);
    ASSERT_EQ(DateOf(solstice), MakeDateTime(2003, 6, 22));
    QimenChart before(OneSecondBefore(solstice));
    before.Compute();
    EXPECT_EQ(before.dun, kYang);
    QimenChart at(solstice);
    at.Compute();
    EXPECT_EQ(at.dun, kYin);
}

TEST(QimenDun, SwitchesEarlyWithinEightDaysBeforeASolsticeOnSomeSolsticeDays) {
    // Where the early switch applies, it starts eight days before the solstice (b = -8) and not
    // nine; it applies only on some solstice day numbers, and the cases below pin which ones
    // switch early and which do not.
    ExpectDuns({
        // 夏至 2005-06-21, 丙子 (13): yin from eight days before.
        {{2005, 6, 12, 12, 0, 0}, kYang},  // b = -9
        {{2005, 6, 13, 12, 0, 0}, kYin},   // b = -8
        {{2005, 6, 21, 10, 0, 0}, kYin},
        // 夏至 2016-06-21 (11), 2019-06-21 (27), 2011-06-22 (45): early yin.
        {{2016, 6, 15, 12, 0, 0}, kYin},
        {{2019, 6, 20, 12, 0, 0}, kYin},
        {{2011, 6, 15, 12, 0, 0}, kYin},
        // 夏至 2013-06-21 (55), 2001-06-21 (52), 2020-06-21 (32), 2007-06-22 (24): yang to the end.
        {{2013, 6, 15, 12, 0, 0}, kYang},
        {{2001, 6, 20, 12, 0, 0}, kYang},
        {{2020, 6, 18, 12, 0, 0}, kYang},
        {{2007, 6, 21, 12, 0, 0}, kYang},
        // 冬至 2015-12-22, 壬申 (9): yang from eight days before.
        {{2015, 12, 13, 12, 0, 0}, kYin},  // b = -9
        {{2015, 12, 14, 12, 0, 0}, kYang},
        // 冬至 2013-12-22 (59): yin to the end.
        {{2013, 12, 20, 12, 0, 0}, kYin},
    });
}

}  // namespace
}  // namespace lumeo
