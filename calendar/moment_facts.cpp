#include "calendar/moment_facts.h"

#include "calendar/lunar.h"

namespace lumeo {

MomentFacts FactsOfMoment(DateTime moment, const TermZone& zone) {
    MomentFacts facts;
    facts.moment = moment;
    facts.parts = SplitDateTime(moment);
    facts.hasLunarDate = SolarToLunar(moment, &facts.lunarYear, &facts.lunarMonth, &facts.lunarDay, &facts.leapMonth);
    facts.pillars = PillarsOf(moment, zone);
    facts.seasons.SetDate(moment, zone);
    return facts;
}

}  // namespace lumeo
