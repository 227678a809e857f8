// lumeo-cal pillars 'YYYY-MM-DD HH:MM:SS': the four pillars of the moment.

#include <optional>

#include "calendar/sexagenary.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {

Outcome RunPillars(Arguments arguments, std::ostream& out) {
    if (arguments.size() != 1) return Outcome::BadArguments;
    const auto moment = ParseMoment(arguments[0]);
    if (!moment) return Outcome::BadArguments;
    // Unknown pillars are shown as "-" so that the line keeps four fields.
    if (const std::optional<FourPillars> pillars = PillarsOf(*moment)) {
        out << pillars->year.name() << ' ' << pillars->month.name() << ' ' << pillars->day.name() << ' '
            << pillars->hour.name() << '\n';
    } else {
        out << "- - - -\n";
    }
    return Outcome::Done;
}

}  // namespace lumeo::cal
