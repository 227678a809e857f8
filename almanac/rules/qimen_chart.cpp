#include "almanac/rules/qimen_chart.h"

#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"

namespace lumeo {

QimenChart::QimenChart(DateTime moment, const TermZone& zone)
    : QimenChart(moment, PillarsOf(moment, zone), YearTerms(SplitDateTime(moment).year, zone)) {}

QimenChart::QimenChart(DateTime moment, const std::optional<FourPillars>& pillars, const YearTerms& terms)
    : chartMoment(moment), year(terms.year()) {
    if (pillars) {
        dayGanZhi = pillars->day;
        hourGanZhi = pillars->hour;
    }
    termMoments[0] = terms.Moment(year - 1, SolarTerm::kWinterSolstice);
    // T1..T24 follow the term numbers from 立春, so T23 and T24 are this January's 小寒 and 大寒.
    for (int k = 1; k <= kSolarTermCount; ++k) termMoments[k] = terms.Moment(year, *SolarTermOfNumber(k));
    termMoments[25] = terms.Moment(year + 1, SolarTerm::kMinorCold);
    termMoments[26] = terms.Moment(year + 1, SolarTerm::kSummerSolstice);
}

void QimenChart::ComputeChart() {
    ComputeDunAndJu();
    ComputePlates();
}

}  // namespace lumeo
