// lumeo-cal terms Y1 Y2: every solar-term entry of those years, by slot.

#include <cstdio>

#include "calendar/solar_terms.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {

// Prints kSolarTermCount lines for each year, ordered by year and then by slot, each as "year slot
// name YYYY-MM-DD HH:MM:SS". For example, "terms 2024 2025" gives 2 × kSolarTermCount lines.
Outcome RunTerms(Arguments arguments, std::ostream& out) {
    if (arguments.size() != 2) return Outcome::BadArguments;
    const auto first = ParseYear(arguments[0]);
    const auto last = ParseYear(arguments[1]);
    // Both years must lie in the term tables' span, and a reversed range is refused rather than
    // printing nothing.
    if (!first || !last || *first < kFirstTermYear || *last > kLastTermYear || *first > *last) return Outcome::BadArguments;
    for (int year = *first; year <= *last; ++year) {
        for (int slot = 1; slot <= kSolarTermCount; ++slot) {
            const SolarTerm term = SolarTermAtSlot(slot);
            const DateTimeParts t = SplitDateTime(SolarTermMoment(year, term));
            // The moment takes 19 characters plus the terminating NUL, well within 32.
            char moment[32];
            std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                          t.minute, t.second);
            out << year << ' ' << slot << ' ' << SolarTermName(term) << ' ' << moment << '\n';
        }
    }
    return Outcome::Done;
}

}  // namespace lumeo::cal
