#include "calendar/year_terms.h"

namespace lumeo {

YearTerms::YearTerms(int year, const TermZone& zone)
    : year_(year),
      zone_(&zone),
      winterSolsticeBefore_(SolarTermMoment(year - 1, SolarTerm::kWinterSolstice, zone)),
      minorColdAfter_(SolarTermMoment(year + 1, SolarTerm::kMinorCold, zone)),
      summerSolsticeAfter_(SolarTermMoment(year + 1, SolarTerm::kSummerSolstice, zone)) {
    for (int slot = 1; slot <= kSolarTermCount; ++slot) {
        ofYear_[static_cast<std::size_t>(slot - 1)] = SolarTermMoment(year, SolarTermAtSlot(slot), zone);
    }
}

DateTime YearTerms::Moment(int year, SolarTerm term) const {
    if (year == year_) return ofYear_[static_cast<std::size_t>(SlotOf(term) - 1)];
    if (year == year_ - 1 && term == SolarTerm::kWinterSolstice) return winterSolsticeBefore_;
    if (year == year_ + 1 && term == SolarTerm::kMinorCold) return minorColdAfter_;
    if (year == year_ + 1 && term == SolarTerm::kSummerSolstice) return summerSolsticeAfter_;
    return SolarTermMoment(year, term, *zone_);
}

}  // namespace lumeo
