// lumeo-cal month YYYY-MM: the 42 days of the month grid's page for that
// month (1901-01 .. 2048-12), one a line, "YYYY-MM-DD LUNAR 休|班|-": the lunar
// line as a cell shows it (a term on its China Standard Time day; "-" where
// the lunar calendar does not reach) and the day's holiday mark from the
// built-in table.

#include <cstdio>
#include <string>

#include "calendar/cell_lunar_line.h"
#include "calendar/holiday_calendar.h"
#include "calendar/lunar.h"
#include "calendar/month_page.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {

Outcome RunMonth(Arguments arguments, std::ostream& out) {
    if (arguments.size() != 1 || arguments[0].size() != 7) return Outcome::BadArguments;
    const auto first = ParseDate(std::string(arguments[0]) + "-01");
    if (!first) return Outcome::BadArguments;
    const DateTimeParts month = SplitDateTime(*first);
    // The grid's years: the calendar's whole Gregorian years.
    if (month.year < kFirstCalendarYear || month.year > kLastCalendarYear) return Outcome::BadArguments;
    const HolidayCalendar holidays;
    DateTime date = MonthPageFirstDay(month.year, month.month);
    for (int cell = 0; cell < kMonthPageDays; ++cell, date = AddDays(date, 1)) {
        const DateTimeParts day = SplitDateTime(date);
        char head[16];
        std::snprintf(head, sizeof head, "%04d-%02d-%02d", day.year, day.month, day.day);
        const LunarLine line = CellLunarLine(day.year, day.month, day.day);
        const auto mark = holidays.MarkOf(day.year, day.month, day.day);
        out << head << ' ' << (line.text.empty() ? "-" : line.text) << ' ' << (mark ? DayKindText(mark->kind) : "-")
            << '\n';
    }
    return Outcome::Done;
}

}  // namespace lumeo::cal
