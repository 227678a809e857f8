#pragma once
// The solar-term instants that the descriptions of one moment read, worked
// out once: every term of its Gregorian year, the 冬至 before that year, and
// the 小寒 and 夏至 after it, on a zone's clock.

#include <array>

#include "calendar/date_time.h"
#include "calendar/solar_terms.h"
#include "calendar/term_zone.h"

namespace lumeo {

class YearTerms {
  public:
    explicit YearTerms(int year, const TermZone& zone = ChinaStandardTime());

    int year() const { return year_; }
    const TermZone& zone() const { return *zone_; }
    // As SolarTermMoment(year, term, zone()): the kept instants are read, any other is worked out.
    DateTime Moment(int year, SolarTerm term) const;

  private:
    int year_;
    const TermZone* zone_;
    std::array<DateTime, kSolarTermCount> ofYear_;  // by slot - 1
    DateTime winterSolsticeBefore_;
    DateTime minorColdAfter_;
    DateTime summerSolsticeAfter_;
};

}  // namespace lumeo
