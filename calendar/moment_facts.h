#pragma once
// The calendar facts of one moment, worked out once for everything that
// describes that moment: its Gregorian fields, its lunar date, its four
// pillars, its day's seasonal periods and the term instants around its year.

#include <optional>

#include "calendar/date_time.h"
#include "calendar/day_info.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "calendar/term_zone.h"
#include "calendar/year_terms.h"

namespace lumeo {

struct MomentFacts {
    DateTime moment;
    DateTimeParts parts;
    std::optional<LunarDate> lunar;      // none outside the lunar tables
    std::optional<FourPillars> pillars;  // from 23:00 the day and hour pillars are the next day's
    DayInfo seasons;
    YearTerms terms;  // of parts.year, on the clock the facts were read on
};

// The facts of a moment on the zone's clock.
MomentFacts FactsOfMoment(DateTime moment, const TermZone& zone = ChinaStandardTime());

}  // namespace lumeo
