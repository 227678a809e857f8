// lumeo-cal holidays Y1 Y2 [--file F]: every marked day of those years,
// "YYYY-MM-DD 休|班 NAME", from the built-in table with the user file F laid
// over it, the weekend days joined to a holiday among them. Bad lines of F,
// where a long F was cut, and the years that have no holiday data are reported
// on standard error; a file F that is missing, unreadable or not a regular file
// is reported there with its path, and the command fails.

#include <cstdio>
#include <iostream>
#include <string>

#include "calendar/calendar_export.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"
#include "tools/lumeo_cal/holiday_file_option.h"

namespace lumeo::cal {
Outcome RunHolidays(Arguments arguments, std::ostream& out) {
    if (arguments.size() != 2 && !(arguments.size() == 4 && arguments[2] == "--file")) return Outcome::BadArguments;
    const auto first = ParseYear(arguments[0]);
    const auto last = ParseYear(arguments[1]);
    if (!first || !last || *first < 1 || *first > *last) return Outcome::BadArguments;
    HolidayCalendar calendar;
    if (arguments.size() == 4) {
        auto file = ReadHolidayFileOption(std::string(arguments[3]));
        if (!file) return Outcome::Failed;
        calendar = std::move(*file);
    }
    if (const std::string years = YearsWithoutHolidays(calendar, {*first, *last}); !years.empty()) {
        std::cerr << "lumeo-cal: no holiday data for " << years << '\n';
    }
    for (const MarkedDay& day : calendar.MarkedDays(DateKey(*first, 1, 1), DateKey(*last, 12, 31))) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.date / 10000, day.date / 100 % 100, day.date % 100);
        out << date << ' ' << DayKindText(day.kind) << ' ' << day.name << '\n';
    }
    return Outcome::Done;
}

}  // namespace lumeo::cal
