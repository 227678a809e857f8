#pragma once
// The month grid's logic: the month state record, the 42 cells' dates, texts,
// colours and tips, the grid geometry, and the navigation rules. Plain
// functions, so that tests and the month page share one definition.

#include <cstdint>
#include <string>

#include "calendar/calendar_range.h"
#include "calendar/date_time.h"
#include "calendar/month_page.h"
#include "calendar/term_zone.h"

namespace lumeo {

inline constexpr int kGridCells = kMonthPageDays;
inline constexpr int kGridColumns = 7;
inline constexpr int kCellTagBase = 1000;  // cell k carries the tag k + 1000
// The grid pages through the calendar's whole Gregorian years; the days of 1901
// before the calendar's first day show the Gregorian day alone.
inline constexpr int kFirstGridYear = kFirstCalendarYear;
inline constexpr int kLastGridYear = kLastCalendarYear;
static_assert(kLastCalendarDay == CivilDay{kLastGridYear, 12, 31}, "the last page ends with the calendar");

// The record rebuilt by every ShowMonth.
struct MonthState {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int firstWeekday = 0;  // 1 = Sunday .. 7 = Saturday
    int prevMonthDays = 0;
    int prevYear = 0;
    int prevMonth = 0;
    int nextYear = 0;
    int nextMonth = 0;
    int leadingCells = 0;  // [1, 7]: a month beginning on a Sunday leaves a whole row to the previous month
    int monthDays = 0;
    int trailingCells = 0;
};

MonthState MonthStateOf(DateTime moment);

// What one cell shows. A cell without a day (after December 2048) is blank
// and has an empty tip.
struct GridCell {
    bool hasDay = false;
    int year = 0;
    int month = 0;
    int day = 0;
    std::string text;  // the day number, "\r\n", the lunar line (CellLunarLine)
    std::string tip;
    std::uint32_t colour = 0;       // COLORREF
    std::uint32_t lunarColour = 0;  // the lunar line's: a festival's or a term's, else `colour`
};

// Cell k (1..42) of the month's page, worked out from the page's first day
// alone, so that any cell can be asked for on its own. Terms fall on the days
// of the zone's calendar.
GridCell CellAt(const MonthState& state, int k, const TermZone& zone = ChinaStandardTime());

struct GridRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const GridRect&) const = default;
};
GridRect CellRect(int k);  // k in 1..42

struct GridLine {
    int x1, y1, x2, y2;
};
// The weekday names over the grid's columns, Sunday (column 0) first, in the
// band between the navigation row and the first grid line.
std::string WeekdayHeaderText(int column);  // column in 0..6
GridRect WeekdayHeaderRect(int column);

// The six vertical lines, then the six horizontal ones.
GridLine GridLineAt(int index);  // index in 0..11
inline constexpr int kGridLines = 12;
inline constexpr std::uint32_t kGridLineColour = 0x00C0C0C0;

// The year box: a text of four characters names a year to show, or one out of
// range (the box is put back and the warning shown); anything else is ignored.
enum class YearBoxVerdict { kIgnore, kOutOfRange, kShow };
YearBoxVerdict JudgeYearBox(const std::string& text, int* year);

// The four step buttons' enabled states.
struct StepButtons {
    bool backYear = true;
    bool backMonth = true;
    bool nextMonth = true;
    bool nextYear = true;
    bool operator==(const StepButtons&) const = default;
};
// The states while `year`/`month` is shown, whatever showed it: a button is
// enabled when its step leads to a month inside the range.
StepButtons StepButtonsOf(int year, int month);

struct GridMonth {
    int year = 0;
    int month = 0;
    bool operator==(const GridMonth&) const = default;
};
// The month of the grid's range nearest to `year`/`month` (itself when inside).
GridMonth NearestGridMonth(int year, int month);

}  // namespace lumeo
