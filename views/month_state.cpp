#include "views/month_state.h"

#include <array>

#include "calendar/cell_lunar_line.h"
#include "calendar/day_festivals.h"
#include "calendar/festivals.h"
#include "calendar/lunar.h"
#include "calendar/month_page.h"
#include "calendar/solar_terms.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

constexpr std::uint32_t kPrevMonthColour = 0x00808080;
constexpr std::uint32_t kThisMonthColour = 0x00FFFFFF;
constexpr std::uint32_t kNextMonthColour = 0x00C0C0C0;
// The lunar line of a shown month's day naming a festival or a solar term:
// light colours that stand out from the white day names on the theme's blue.
constexpr std::uint32_t kFestivalLineColour = 0x0000FFFF;  // yellow
constexpr std::uint32_t kTermLineColour = 0x00B0FFB0;      // light green

constexpr int kCellWidth = 57;
constexpr int kCellHeight = 28;
constexpr int kRowPitch = 30;
constexpr int kFirstRowTop = 42;
constexpr int kWeekdayHeaderTop = 21;     // below the 20-pixel buttons of the navigation row
constexpr int kWeekdayHeaderHeight = 19;  // down to the first horizontal grid line at 40

// The columns' weekday names, Sunday first, as the grid's columns run.
constexpr std::array<const char*, kGridColumns> kWeekdayHeaders = {"日", "一", "二", "三", "四", "五", "六"};

constexpr char kGregorianPrefix[] = "阳历:";
constexpr char kLineBreak[] = "\r\n";
constexpr char kNameSeparator[] = "、";

std::string GregorianDateText(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%d年%d月%d日", year, month, day);
    return text;
}

// A shown month's festivals and terms stand out; the neighbouring months'
// days keep their dim colour throughout.
std::uint32_t LunarLineColour(LunarLineKind kind, std::uint32_t cellColour) {
    if (cellColour != kThisMonthColour) return cellColour;
    if (kind == LunarLineKind::Festival) return kFestivalLineColour;
    if (kind == LunarLineKind::Term) return kTermLineColour;
    return cellColour;
}

// The tip's festival line, each name once, and its term line on a term day;
// neither line when the day has nothing to name.
std::string FestivalTipLines(int year, int month, int day, const TermZone& zone) {
    std::string lines;
    const std::vector<std::string> names = FestivalNamesOf(FestivalsOfDay(year, month, day, zone));
    if (!names.empty()) {
        lines += std::string(kLineBreak) + "节日:";
        for (std::size_t i = 0; i < names.size(); ++i) lines += (i == 0 ? "" : kNameSeparator) + names[i];
    }
    if (const auto term = SolarTermOfDay(year, month, day, zone)) {
        lines += std::string(kLineBreak) + "节气:" + SolarTermName(*term);
    }
    return lines;
}

// Text and tip of a cell that has a day.
void DescribeDay(GridCell& cell, const TermZone& zone) {
    cell.hasDay = true;
    cell.lunarColour = cell.colour;
    const std::string dayNumber = std::to_string(cell.day);
    cell.tip = kGregorianPrefix + GregorianDateText(cell.year, cell.month, cell.day);
    const std::optional<LunarDate> lunar = SolarToLunar(MakeDateTime(cell.year, cell.month, cell.day));
    if (!lunar) {
        // Before the first lunar year the calendar knows: the Gregorian day alone.
        cell.text = dayNumber;
        return;
    }
    cell.tip += std::string(kLineBreak) + "农历:" + ChineseNumerals(std::to_string(lunar->year)) + "年" +
                (lunar->leap ? "闰" : "") + LunarMonthName(lunar->month, false) + LunarDayName(lunar->day) + "日";
    cell.tip += FestivalTipLines(cell.year, cell.month, cell.day, zone);
    const LunarLine line = CellLunarLine(cell.year, cell.month, cell.day, zone);
    cell.text = dayNumber + kLineBreak + line.text;
    cell.lunarColour = LunarLineColour(line.kind, cell.colour);
}

}  // namespace

MonthState MonthStateOf(DateTime moment) {
    const DateTimeParts parts = SplitDateTime(moment);
    MonthState state;
    state.year = parts.year;
    state.month = parts.month;
    state.day = parts.day;
    state.hour = parts.hour;
    state.firstWeekday = WeekdayOf(MakeDateTime(parts.year, parts.month, 1));
    state.prevMonth = parts.month == 1 ? 12 : parts.month - 1;
    state.prevYear = parts.month == 1 ? parts.year - 1 : parts.year;
    state.prevMonthDays = DaysInMonth(state.prevYear, state.prevMonth);
    state.nextMonth = parts.month == 12 ? 1 : parts.month + 1;
    state.nextYear = parts.month == 12 ? parts.year + 1 : parts.year;
    state.monthDays = DaysInMonth(parts.year, parts.month);
    state.leadingCells =
        DaysBetween(MonthPageFirstDay(parts.year, parts.month), MakeDateTime(parts.year, parts.month, 1));
    state.trailingCells = kGridCells - state.leadingCells - state.monthDays;
    return state;
}

GridCell CellAt(const MonthState& state, int k, const TermZone& zone) {
    GridCell cell;
    if (k <= state.leadingCells) {
        cell.year = state.prevYear;
        cell.month = state.prevMonth;
        cell.day = state.prevMonthDays - state.leadingCells + k;
        cell.colour = kPrevMonthColour;
    } else if (k <= state.leadingCells + state.monthDays) {
        cell.year = state.year;
        cell.month = state.month;
        cell.day = k - state.leadingCells;
        cell.colour = kThisMonthColour;
    } else {
        cell.colour = kNextMonthColour;
        if (state.year == kLastGridYear && state.month == 12) return cell;  // past the calendar's last day
        cell.year = state.nextYear;
        cell.month = state.nextMonth;
        cell.day = k - state.leadingCells - state.monthDays;
    }
    DescribeDay(cell, zone);
    return cell;
}

GridRect CellRect(int k) {
    const int column = (k - 1) % kGridColumns;  // [0, 6], 0 = Sunday
    const int row = (k - 1) / kGridColumns;     // [0, 5]
    return {kCellWidth * column, kRowPitch * row + kFirstRowTop, kCellWidth, kCellHeight};
}

std::string WeekdayHeaderText(int column) {
    return kWeekdayHeaders[static_cast<std::size_t>(column)];
}

GridRect WeekdayHeaderRect(int column) {
    return {kCellWidth * column, kWeekdayHeaderTop, kCellWidth, kWeekdayHeaderHeight};
}

GridLine GridLineAt(int index) {
    const int i = index % 6 + 1;  // [1, 6]
    if (index < 6) return {kCellWidth * i, 41, kCellWidth * i, 219};
    return {1, kRowPitch * i + 40, 389, kRowPitch * i + 40};
}

YearBoxVerdict JudgeYearBox(const std::string& text, int* year) {
    if (CharCount(text) != 4) return YearBoxVerdict::kIgnore;
    int number = 0;
    for (const char ch : text) {  // the leading digits, as a number; none reads as 0
        if (ch < '0' || ch > '9') break;
        number = number * 10 + (ch - '0');
    }
    if (number < kFirstGridYear || number > kLastGridYear) return YearBoxVerdict::kOutOfRange;
    *year = number;
    return YearBoxVerdict::kShow;
}

StepButtons StepButtonsOf(int year, int month) {
    const bool firstYear = year == kFirstGridYear;
    const bool lastYear = year == kLastGridYear;
    return {.backYear = !firstYear,
            .backMonth = !(firstYear && month == 1),
            .nextMonth = !(lastYear && month == 12),
            .nextYear = !lastYear};
}

GridMonth NearestGridMonth(int year, int month) {
    if (year < kFirstGridYear) return {kFirstGridYear, 1};
    if (year > kLastGridYear) return {kLastGridYear, 12};
    return {year, month};
}

}  // namespace lumeo
