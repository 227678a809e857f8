#include "calendar/moment_facts.h"

namespace lumeo {

MomentFacts FactsOfMoment(DateTime moment, const TermZone& zone) {
    MomentFacts facts;
    facts.moment = moment;
    facts.parts = SplitDateTime(moment);
    facts.lunar = SolarToLunar(moment);
    facts.pillars = PillarsOf(moment, zone);
    facts.seasons.SetDate(moment, zone);
    return facts;
}

}  // namespace lumeo
