// The day's festivals under the same names in every place that shows them:
// the today panel's festival line, the month grid's cell and tip, the export.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/calendar_export.h"
#include "calendar/cell_lunar_line.h"
#include "views/month_state.h"
#include "views/today_texts.h"

namespace lumeo {
namespace {

// The tip of the day's cell in its month's grid, without its date lines.
std::string TipFestivalLines(int year, int month, int day) {
    const MonthState state = MonthStateOf(MakeDateTime(year, month, 1, 1, 1, 1));
    for (int k = 1; k <= kGridCells; ++k) {
        const GridCell cell = CellAt(state, k);
        if (cell.year != year || cell.month != month || cell.day != day) continue;
        const std::size_t dates = cell.tip.find("\r\n", cell.tip.find("农历:"));
        return dates == std::string::npos ? std::string() : cell.tip.substr(dates + 2);
    }
    return "no cell";
}

std::vector<std::string> ExportedFestivals(int year, int month, int day) {
    std::vector<std::string> summaries;
    const ExportRequest request{{year, year}, KindsOf({ExportKind::kFestivals}), nullptr};
    for (const IcsEvent& event : ExportEvents(request, "lumeo.example.org")) {
        if (DaysBetween(event.start, MakeDateTime(year, month, day)) == 0) summaries.push_back(event.summary);
    }
    return summaries;
}

TEST(FestivalPlaces, EveryPlaceNamesTheDaysFestivalsAlike) {
    const struct {
        int year, month, day;
        std::string_view panel;             // the festival line
        std::string_view tip;               // the tip's lines after the dates
        std::string_view grid;              // the cell's lunar line
        std::vector<std::string> exported;  // the traditional festivals exported
    } days[] = {
        // 除夕 on 腊月廿九 (a month of 29 days) and on 腊月三十; 正月初一 is 春节.
        {2026, 2, 16, "除夕", "节日:除夕", "除夕", {"除夕"}},
        {2026, 2, 17, "春节", "节日:春节", "春节", {"春节"}},
        {2027, 2, 5, "除夕", "节日:除夕", "除夕", {"除夕"}},
        {2027, 2, 6, "春节", "节日:春节", "春节", {"春节"}},
        {2033, 1, 30, "除夕", "节日:除夕", "除夕", {"除夕"}},
        {2033, 1, 31, "春节  舒伯特诞辰", "节日:春节、舒伯特诞辰", "春节", {"春节"}},
        // 清明节 on the term's day, which the tip names too.
        {2026, 4, 5, "清明节", "节日:清明节\r\n节气:清明", "清明节", {"清明节"}},
        // A term and nothing else: no empty festival line.
        {2026, 1, 5, "", "节气:小寒", "小寒", {}},
        // Three festivals in one row; 腊月廿三 is 小年 beside its 洗灶日.
        {2026, 10, 1, "国庆节 国际音乐日 国际老人节", "节日:国庆节、国际音乐日、国际老人节", "国庆节", {"国庆节"}},
        {2026, 2, 10, "国际气象节  小年 洗灶日", "节日:国际气象节、小年、洗灶日", "小年", {"小年"}},
        {2026, 5, 1, "劳动节  孙膑诞 龙华会", "节日:劳动节、孙膑诞、龙华会", "劳动节", {"劳动节"}},
        {2026, 8, 19, "乞丐节 七夕", "节日:乞丐节、七夕", "七夕", {"七夕"}},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day));
        EXPECT_EQ(TodaySlotText(kFestivalsSlot, TodayFactsOf(MakeDateTime(d.year, d.month, d.day, 12, 0, 0))), d.panel);
        EXPECT_EQ(TipFestivalLines(d.year, d.month, d.day), d.tip);
        EXPECT_EQ(CellLunarLine(d.year, d.month, d.day).text, d.grid);
        EXPECT_EQ(ExportedFestivals(d.year, d.month, d.day), d.exported);
    }
}

TEST(FestivalPlaces, NoPlaceCallsNewYearsDayByItsTableName) {
    for (int year = 1902; year <= 2048; ++year) {
        const ExportRequest request{{year, year}, KindsOf({ExportKind::kFestivals}), nullptr};
        int springFestivals = 0, newYearsEves = 0;
        for (const IcsEvent& event : ExportEvents(request, "lumeo.example.org")) {
            EXPECT_NE(event.summary, "新年") << year;
            springFestivals += event.summary == "春节" ? 1 : 0;
            newYearsEves += event.summary == "除夕" ? 1 : 0;
        }
        // A Gregorian year holds one Lunar New Year, and its eve the day before.
        EXPECT_EQ(springFestivals, 1) << year;
        EXPECT_EQ(newYearsEves, 1) << year;
    }
}

}  // namespace
}  // namespace lumeo
