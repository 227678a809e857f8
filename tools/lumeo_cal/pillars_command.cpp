// lumeo-cal pillars 'YYYY-MM-DD HH:MM:SS': the four pillars of the moment.

#include <string>

#include "calendar/sexagenary.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {

Outcome RunPillars(Arguments arguments, std::ostream& out) {
    if (arguments.size() != 1) return Outcome::BadArguments;
    const auto moment = ParseMoment(arguments[0]);
    if (!moment) return Outcome::BadArguments;
    std::string pillars[4];
    GanZhiTextsOfDate(*moment, &pillars[0], &pillars[1], &pillars[2], &pillars[3]);
    // An unknown pillar is shown as "-" so that the line keeps four fields.
    for (int i = 0; i < 4; ++i) out << (i ? " " : "") << (pillars[i].empty() ? "-" : pillars[i]);
    out << '\n';
    return Outcome::Done;
}

}  // namespace lumeo::cal
