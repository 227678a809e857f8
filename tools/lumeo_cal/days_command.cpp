// lumeo-cal days FROM TO: per Gregorian day, its lunar date, the four pillars
// at noon, the solar term of the day and the day's label.

#include <cstdio>
#include <optional>
#include <string>

#include "calendar/day_info.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {
namespace {

std::string OrDash(std::string text) {
    return text.empty() ? "-" : text;
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Builds one line of whitespace-separated columns. Each missing part is written as dashes, one per
// column, so every line has the same number of columns.
std::string DayLine(DateTime date) {
    const DateTimeParts day = SplitDateTime(date);
    // Sixteen bytes hold the ten characters of a date with a four-digit year, plus the terminator.
    char head[16];
    std::snprintf(head, sizeof head, "%04d-%02d-%02d", day.year, day.month, day.day);
    std::string line = head;

    if (const std::optional<LunarDate> lunar = SolarToLunar(date)) {
        line += " " + std::to_string(lunar->year) + " " + std::to_string(lunar->month) + " " +
                std::to_string(lunar->day) + (lunar->leap ? " 1" : " 0");
    } else {
        line += " - - - -";
    }

    // The pillars are taken at noon of the day, and the day label reads the same moment.
    const DateTime noon = MakeDateTime(day.year, day.month, day.day, 12, 0, 0);
    if (const std::optional<FourPillars> pillars = PillarsOf(noon)) {
        for (const GanZhi pillar : {pillars->year, pillars->month, pillars->day, pillars->hour})
            line += " " + pillar.name();
    } else {
        line += " - - - -";
    }

    const std::optional<SolarTerm> term = SolarTermOfDay(day.year, day.month, day.day);
    line += " " + OrDash(term ? SolarTermName(*term) : std::string());

    DayInfo info;
    info.SetDate(noon);
    // Spaces are removed so the label stays a single column; an empty label becomes a dash.
    line += " " + OrDash(WithoutBlanks(info.DayLabel(true)));
    return line;
}

}  // namespace

Outcome RunDays(Arguments arguments, std::ostream& out) {
    if (arguments.size() != 2) return Outcome::BadArguments;
    const auto from = ParseDate(arguments[0]);
    const auto to = ParseDate(arguments[1]);
    // Both dates are checked before anything is printed. The range is inclusive, so equal dates
    // give one line, and a reversed range is refused.
    if (!from || !to || *from > *to) return Outcome::BadArguments;
    for (DateTime date = *from; date <= *to; date = AddDays(date, 1)) out << DayLine(date) << '\n';
    return Outcome::Done;
}

}  // namespace lumeo::cal
