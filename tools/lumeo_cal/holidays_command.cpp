// lumeo-cal holidays Y1 Y2 [--file F]: every marked day of those years,
// "YYYY-MM-DD 休|班 NAME", from the built-in table with the user file F laid
// over it. Bad lines of F, and where a long F was cut, are reported once on
// standard error; a file F that is missing, unreadable or not a regular file
// is reported there with its path, and the command fails.

#include <cstdio>
#include <iostream>
#include <string>

#include "calendar/holiday_file.h"
#include "platform/regular_file.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {

Outcome RunHolidays(Arguments arguments, std::ostream& out) {
    if (arguments.size() != 2 && !(arguments.size() == 4 && arguments[2] == "--file")) return Outcome::BadArguments;
    const auto first = ParseYear(arguments[0]);
    const auto last = ParseYear(arguments[1]);
    if (!first || !last || *first < 1 || *first > *last) return Outcome::BadArguments;
    HolidayFile file;
    if (arguments.size() == 4) {
        const std::string path(arguments[3]);
        // One byte past the limit lets the reader see that the file is too long.
        const FileBytes read = ReadRegularFile(path, kHolidayFileLimit + 1, OverCap::Cut);
        if (read.problem != FileProblem::None) {
            std::cerr << "lumeo-cal: " << path << ": " << FileProblemText(read.problem) << '\n';
            return Outcome::Failed;
        }
        file = ParseHolidayFile(read.bytes);
        if (file.truncated) std::cerr << "lumeo-cal: " << path << ": " << TruncationNote(file) << '\n';
        if (!file.badLines.empty()) {
            std::cerr << "lumeo-cal: " << path << ": bad lines";
            for (const int line : file.badLines) std::cerr << ' ' << line;
            std::cerr << '\n';
        }
    }
    for (const MarkedDay& day : file.calendar.MarkedDays(DateKey(*first, 1, 1), DateKey(*last, 12, 31))) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.date / 10000, day.date / 100 % 100, day.date % 100);
        out << date << ' ' << DayKindText(day.kind) << ' ' << day.name << '\n';
    }
    return Outcome::Done;
}

}  // namespace lumeo::cal
