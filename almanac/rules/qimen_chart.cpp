#include "almanac/rules/qimen_chart.h"

#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"

namespace lumeo {

QimenChart::QimenChart(DateTime moment, const TermZone& zone) : chartMoment(moment), year(SplitDateTime(moment).year) {
    if (const std::optional<FourPillars> pillars = PillarsOf(moment, zone)) {
        dayGanZhi = pillars->day;
        hourGanZhi = pillars->hour;
    }
    termMoments[0] = SolarTermMoment(year - 1, SolarTerm::kWinterSolstice, zone);
    // T1..T24 follow the term numbers from 立春, so T23 and T24 are this January's 小寒 and 大寒.
    for (int k = 1; k <= kSolarTermCount; ++k) termMoments[k] = SolarTermDate(year, k, zone);
    termMoments[25] = SolarTermMoment(year + 1, SolarTerm::kMinorCold, zone);
    termMoments[26] = SolarTermMoment(year + 1, SolarTerm::kSummerSolstice, zone);
}

void QimenChart::ComputeChart() {
    ComputeDunAndJu();
    ComputePlates();
}

}  // namespace lumeo
