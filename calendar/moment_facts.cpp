/*
 * Gathers a moment's Gregorian parts and lunar date with, on the given zone, its pillars, seasonal
 * day and year's terms.
 */
#include "calendar/moment_facts.h"

namespace lumeo {

MomentFacts FactsOfMoment(DateTime moment, const TermZone& zone) {
    const DateTimeParts parts = SplitDateTime(moment);
    DayInfo seasons;
    seasons.SetDate(moment, zone);
    return {moment, parts, SolarToLunar(moment), PillarsOf(moment, zone), seasons, YearTerms(parts.year, zone)};
}

}  // namespace lumeo
