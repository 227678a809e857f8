#pragma once
// The Qimen Dunjia chart (奇门遁甲) of a moment: the dun (阳遁 or 阴遁) and ju
// number from the solar term in force and the 元 of the day, then the earth
// plate, stars, doors and spirits laid over the nine palaces, drawn as the
// texts of nine palace cells and a title cell.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/sexagenary.h"
#include "calendar/term_zone.h"
#include "calendar/year_terms.h"

namespace lumeo {

// The drawn chart: the texts of palace cells 1..9 (at index palace - 1) and of the title cell.
struct QimenChartTexts {
    std::array<std::string, 9> palaces;
    std::string title;
};

// The cells as the almanac window builds them: palace k holds the digit k, the title nothing.
QimenChartTexts UndrawnQimenCells();

class QimenChart {
  public:
    static constexpr int kYin = 0;
    static constexpr int kYang = 1;
    static constexpr int kNextSummerSolstice = 27;  // T27; T26 is not used

    QimenChart() = default;
    // Takes the year, the day and hour names and the term moments T0..T25, T27 of the moment.
    // The moment and the term moments are read on the zone's clock.
    explicit QimenChart(DateTime moment, const TermZone& zone = ChinaStandardTime());
    // The same from pillars and terms already worked out for the moment (terms of its Gregorian year).
    QimenChart(DateTime moment, const std::optional<FourPillars>& pillars, const YearTerms& terms);

    // The whole computation: dun and ju, then the plates.
    void ComputeChart();
    // First half: dun (left as it is when the moment lies outside every half-year) and ju.
    void ComputeDunAndJu();
    // Second half: the plates, from dun, ju and hourGanZhi.
    void ComputePlates();
    // The nine palace cells (spirit, door, star, earth stem) and the title cell.
    QimenChartTexts Draw() const;
    std::string_view JuNumeral() const;  // "一".."九"
    // -1 before the head day of start, 0 before the head day of end, 1 from then on.
    int HeadTest(DateTime start, DateTime end);
    // juStartDay and nextJuStartDay: the 上元 start days nearest to the two dates.
    void HeadDates(DateTime start, DateTime end);
    void Compute() { ComputeChart(); }
    static int YuanOfDay(std::optional<GanZhi> day);  // 1 上元, 2 中元, 3 下元 (also for no day)

    std::string_view EarthStem(int position) const;  // position 1..9, by dun
    static std::string_view DoorOfPalace(int palace);
    static std::string_view StarOfPalace(int palace);
    std::string_view SpiritAt(int position) const;  // position 1..9, by dun
    // The stem itself, or for 甲 the hidden stem of the hour's decade (癸 without an hour).
    Stem HiddenStem(Stem stem) const;
    // Position 1..9 of the stem's HiddenStem in 戊己庚辛壬癸丁丙乙.
    int YiPosition(Stem stem) const;
    int XunOfHour() const;  // 1 甲子, 2 甲戌, 3 甲申, 4 甲午, 5 甲辰, 6 甲寅
    int LeaderHomePalace() const;
    int LeaderPalace() const;
    int EnvoyPalace() const;

    // The term moment Tk, for k = 0..25 and kNextSummerSolstice.
    DateTime TermMoment(int k) const { return termMoments[k == kNextSummerSolstice ? 26 : k]; }

    DateTime chartMoment = 0;  // the moment the chart is for (date and double-hour)
    int dun = kYin;
    int ju = 0;
    int year = 0;
    std::optional<GanZhi> dayGanZhi;  // none outside the pillars' range
    std::optional<GanZhi> hourGanZhi;
    std::array<DateTime, 27> termMoments{};  // T0..T25, then T27
    DateTime juStartDay = 0;
    DateTime nextJuStartDay = 0;

    // Palaces and texts by position 1..9, held at index position - 1.
    std::array<int, 9> earthWalk{};
    std::array<int, 9> leaderWalk{};
    std::array<int, 9> envoyWalk{};
    std::array<std::string, 9> starWalk;
    std::array<std::string, 9> doorWalk;
    int leaderPalace = 0;
    int envoyPalace = 0;
};

}  // namespace lumeo
