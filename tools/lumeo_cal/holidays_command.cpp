// lumeo-cal holidays Y1 Y2 [--file F]: every marked day of those years,
// "YYYY-MM-DD 休|班 NAME", from the built-in table with the user file F laid
// over it. Bad lines of F are reported once on standard error.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "calendar/holiday_file.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {
namespace {

// The first `limit` + 1 bytes of the file (enough for the reader to see that
// it is too long); none when it cannot be opened.
std::optional<std::string> ReadHead(const std::string& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

Outcome RunHolidays(Arguments arguments, std::ostream& out) {
    if (arguments.size() != 2 && !(arguments.size() == 4 && arguments[2] == "--file")) return Outcome::kBadArguments;
    const auto first = ParseYear(arguments[0]);
    const auto last = ParseYear(arguments[1]);
    if (!first || !last || *first < 1 || *first > *last) return Outcome::kBadArguments;
    HolidayFile file;
    if (arguments.size() == 4) {
        const std::string path(arguments[3]);
        const auto bytes = ReadHead(path, kHolidayFileLimit);
        if (!bytes) return Outcome::kBadArguments;
        file = ParseHolidayFile(*bytes);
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
    return Outcome::kDone;
}

}  // namespace lumeo::cal
