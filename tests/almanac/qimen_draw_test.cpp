/*
 * Checks the Qi Men plates and the texts drawn from them. PlatesOf sets dun, ju and the hour
 * pillar directly and runs ComputePlates, so those cases skip the date-based Compute; Draw then
 * turns the plates into nine palace cells of four lines each and a title naming dun, ju and where
 * the leader star and envoy door fall. Known hours pin the decade of the hour, the leader's home
 * palace, the leader and envoy palaces and some cells. A sweep over 2014 runs the full Compute for
 * every double hour and checks that each drawn chart is complete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "almanac/rules/qimen_chart.h"
#include "calendar/date_time.h"
#include "calendar/sexagenary.h"
#include "calendar/text.h"
#include "tests/support/stem_branch_names.h"

namespace lumeo {
namespace {

constexpr int kYin = QimenChart::kYin;
constexpr int kYang = QimenChart::kYang;

// Only dun, ju and the hour pillar are set before ComputePlates; everything the assertions read
// comes from those three.
QimenChart PlatesOf(int dun, int ju, const std::string& hourGanZhi) {
    QimenChart chart;
    chart.dun = dun;
    chart.ju = ju;
    chart.hourGanZhi = GanZhiNamed(hourGanZhi);
    chart.ComputePlates();
    return chart;
}

// A palace cell as drawn: spirit, door, star and earth stem, each followed by CRLF2 but the last.
std::string Cell(const std::string& spirit, const std::string& door, const std::string& star, const std::string& stem) {
    // The order spirit, door, star, earth stem matches the line order the sweep below reads back
    // through Lines.
    return spirit + "\r\n\r\n" + door + "\r\n\r\n" + star + "\r\n\r\n" + stem;
}

// Splits a drawn cell back into its lines at each CRLF pair; the text after the last separator is
// always kept, so a cell with no separator yields one line and a trailing separator yields an
// empty last line.
std::vector<std::string> Lines(const std::string& cell) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // from moves to at + 4 to skip the four characters of the separator.
    for (std::size_t at; (at = cell.find("\r\n\r\n", from)) != std::string::npos; from = at + 4) {
        lines.push_back(cell.substr(from, at - from));
    }
    lines.push_back(cell.substr(from));
    return lines;
}

struct PalaceCase {
    int palace;
    std::string text;
};

// xun is the decade of the hour (1..6), home the palace the leader star starts from, leader and
// envoy the palaces it and the duty door land in; only the listed palaces are compared.
struct ChartCase {
    int dun;
    int ju;
    std::string hour;
    int xun, home, leader, envoy;
    std::vector<PalaceCase> palaces;
    std::string title;
};

TEST(QimenDraw, DrawsTheChartsOfKnownHours) {
    const std::vector<ChartCase> cases = {
        {kYang,
         1,
         "甲子",
         1,
         1,
         1,
         1,
         {{1, Cell("值符", "休", "天蓬", "戊")},
          {5, Cell("勾陈", "中", "天禽", "壬")},
          {9, Cell("九天", "景", "天英", "乙")}},
         "阳遁一局 直符天蓬星落1宫 直使休门落1宫"},
        {kYin,
         9,
         "丙寅",
         1,
         9,
         2,
         7,
         {{2, Cell("值符", "杜", "天英", "丙")}, {7, Cell("白虎", "景", "天禽", "庚")}},
         "阴遁九局 直符天英星落2宫 直使景门落7宫"},
        {kYang,
         3,
         "甲午",
         4,
         6,
         6,
         6,
         {{6, Cell("值符", "开", "天心", "辛")}},
         "阳遁三局 直符天心星落6宫 直使开门落6宫"},
        {kYang,
         8,
         "癸亥",
         6,
         4,
         4,
         4,
         {{4, Cell("值符", "杜", "天辅", "癸")}},
         "阳遁八局 直符天辅星落4宫 直使杜门落4宫"},
        // An hour stem 甲 lands the leader by its hidden stem 己, the envoy by index 1: both stay home.
        {kYin,
         4,
         "甲戌",
         2,
         3,
         3,
         3,
         {{3, Cell("值符", "伤", "天冲", "己")}},
         "阴遁四局 直符天冲星落3宫 直使伤门落3宫"},
        // 2014-01-01 12:00: yang 7, decade 甲辰 from home 2; 天芮 carried to 5, 死 to 4.
        {kYang,
         7,
         "丙午",
         5,
         2,
         5,
         4,
         {{5, Cell("值符", "伤", "天芮", "丙")}, {4, Cell("九天", "死", "天蓬", "丁")}},
         "阳遁七局 直符天芮星落5宫 直使死门落4宫"},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.title);
        const QimenChart chart = PlatesOf(c.dun, c.ju, c.hour);
        EXPECT_EQ(chart.XunOfHour(), c.xun);
        EXPECT_EQ(chart.LeaderHomePalace(), c.home);
        EXPECT_EQ(chart.leaderPalace, c.leader);
        EXPECT_EQ(chart.envoyPalace, c.envoy);
        const QimenChartTexts drawn = chart.Draw();
        for (const PalaceCase& palace : c.palaces)
            EXPECT_EQ(drawn.palaces[palace.palace - 1], palace.text) << palace.palace;
        EXPECT_EQ(drawn.title, c.title);
    }
}

// At yang 1 on 甲子 nothing moves, so every cell must equal that palace's own spirit, door, star and
// earth stem.
TEST(QimenDraw, EveryPlateStaysHomeForYangOneAtJiaZi) {
    const QimenChart chart = PlatesOf(kYang, 1, "甲子");
    const QimenChartTexts drawn = chart.Draw();
    for (int palace = 1; palace <= 9; ++palace) {
        EXPECT_EQ(drawn.palaces[palace - 1],
                  Cell(std::string(chart.SpiritAt(palace)), std::string(QimenChart::DoorOfPalace(palace)),
                       std::string(QimenChart::StarOfPalace(palace)), std::string(chart.EarthStem(palace))))
            << palace;
    }
}

TEST(QimenPlates, StemAndDecadeLookups) {
    const QimenChart chart = PlatesOf(kYang, 1, "甲申");
    // For 甲 the decade's position equals the decade number: 甲申 opens decade 3.
    EXPECT_EQ(chart.YiPosition(Stem::kJia), 3);
    EXPECT_EQ(chart.HiddenStem(Stem::kJia), Stem::kGeng);  // the hidden stem of 甲申 replaces 甲
    EXPECT_EQ(chart.YiPosition(Stem::kYi), 9);
    EXPECT_EQ(chart.HiddenStem(Stem::kYi), Stem::kYi);

    // The six 甲 hours open the six decades and hide 戊, 己, 庚, 辛, 壬, 癸.
    const struct {
        const char* hour;
        int xun;
        const char* hidden;
    } jiaHours[] = {
        {"甲子", 1, "戊"}, {"甲戌", 2, "己"}, {"甲申", 3, "庚"},
        {"甲午", 4, "辛"}, {"甲辰", 5, "壬"}, {"甲寅", 6, "癸"},
    };
    // Each 甲 hour opens its own decade, so both XunOfHour and the position of 甲 equal that decade
    // number.
    for (const auto& h : jiaHours) {
        const QimenChart hour = PlatesOf(kYang, 1, h.hour);
        EXPECT_EQ(hour.XunOfHour(), h.xun) << h.hour;
        EXPECT_EQ(hour.YiPosition(Stem::kJia), h.xun) << h.hour;
        EXPECT_EQ(hour.HiddenStem(Stem::kJia), StemNamed(h.hidden)) << h.hour;
    }
    // The last hour of each decade.
    const struct {
        const char* hour;
        int xun;
    } lastHours[] = {{"癸酉", 1}, {"癸未", 2}, {"癸巳", 3}, {"癸卯", 4}, {"癸丑", 5}, {"癸亥", 6}};
    // The 癸 hour closing each decade still belongs to it, and under yin 1 the decade numbers are
    // the same as the yang ones above.
    for (const auto& h : lastHours) EXPECT_EQ(PlatesOf(kYin, 1, h.hour).XunOfHour(), h.xun) << h.hour;
}

TEST(QimenPlates, TitleNamesDunAndJuNumeral) {
    const std::array<const char*, 9> numerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (int ju = 1; ju <= 9; ++ju) {
        for (const int dun : {kYin, kYang}) {
            // 壬子 is only a fixed hour here; the title prefix depends on dun and ju alone.
            const QimenChart chart = PlatesOf(dun, ju, "壬子");
            EXPECT_EQ(chart.JuNumeral(), numerals[ju - 1]);
            const std::string head = std::string(dun == kYang ? "阳遁" : "阴遁") + numerals[ju - 1] + "局 直符";
            EXPECT_EQ(chart.Draw().title.substr(0, head.size()), head);
        }
    }
}

// Over every double-hour of a year, every chart puts each spirit, door, star and earth stem
// in exactly one palace, with the leader star and duty door where the title says.
TEST(QimenChartYear, EveryDoubleHourOf2014DrawsNineFullPalaces) {
    // Collects each dun and ju pair that occurs, so the final count can show that all of them
    // appear.
    std::set<std::pair<int, int>> dunJu;
    for (DateTime day = MakeDateTime(2014, 1, 1); day < MakeDateTime(2015, 1, 1); day = AddDays(day, 1)) {
        const DateTimeParts date = SplitDateTime(day);
        // Even hours 0..22 give one moment in each of the twelve double hours of the day.
        for (int hour = 0; hour < 24; hour += 2) {
            QimenChart chart(MakeDateTime(date.year, date.month, date.day, hour));
            chart.Compute();
            ASSERT_TRUE(chart.dun == kYin || chart.dun == kYang);
            ASSERT_GE(chart.ju, 1);
            ASSERT_LE(chart.ju, 9);
            dunJu.emplace(chart.dun, chart.ju);
            const QimenChartTexts drawn = chart.Draw();
            // One set per line kind; nine distinct entries per set after nine palaces means each
            // spirit, door, star and stem is drawn exactly once.
            std::array<std::set<std::string>, 4> seen;
            for (int palace = 1; palace <= 9; ++palace) {
                const std::vector<std::string> lines = Lines(drawn.palaces[palace - 1]);
                ASSERT_EQ(lines.size(), 4u) << drawn.palaces[palace - 1];
                for (int line = 0; line < 4; ++line) seen[line].insert(lines[line]);
                EXPECT_EQ(lines[0] == "值符", palace == chart.leaderPalace);
                // doorWalk[0] is compared with the envoy palace and starWalk[0] with the leader
                // palace, so each may appear only where the title places it.
                EXPECT_EQ(lines[1] == chart.doorWalk[0], palace == chart.envoyPalace);
                EXPECT_EQ(lines[2] == chart.starWalk[0], palace == chart.leaderPalace);
            }
            for (const auto& kind : seen) ASSERT_EQ(kind.size(), 9u);
        }
    }
    EXPECT_EQ(dunJu.size(), 18u);  // both duns with every ju occur in a year
}

}  // namespace
}  // namespace lumeo
