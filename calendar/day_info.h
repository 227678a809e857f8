#pragma once
// DayInfo: one day's seasonal periods counted from solar terms and
// stem-branch days: the dog days (三伏), the plum rains (入梅, 出梅) and the
// nines of winter (数九). Make one, call SetDate, then read DayLabel and/or
// SeasonSummary. A new object has every field zero.

#include <optional>
#include <string>

#include "calendar/date_time.h"
#include "calendar/term_zone.h"

namespace lumeo {

class DayInfo {
  public:
    DayInfo() = default;

    // The day of `moment` on the zone's clock; its periods count from the
    // local days of the term instants (the zone must outlive this object).
    void SetDate(DateTime moment, const TermZone& zone = ChinaStandardTime());
    void ComputeDogDaysStart();
    void ComputeLastDogPeriodStart();
    void ComputePlumRains();
    void ComputeWinterSolstices();
    std::string SeasonSummary() const;            // "今年入伏：..."
    std::string DayLabel(bool horizontal) const;  // empty when the day has no label

    DateTime date() const { return date_; }
    int year() const { return year_; }
    int lunarYear() const { return lunarYear_; }
    int lunarMonth() const { return lunarMonth_; }
    DateTime dogDaysStart() const { return dogDaysStart_; }
    DateTime lastDogPeriodStart() const { return lastDogPeriodStart_; }
    DateTime plumRainStart() const { return plumRainStart_; }
    DateTime plumRainEnd() const { return plumRainEnd_; }
    DateTime lastWinterSolstice() const { return lastWinterSolstice_; }
    DateTime winterSolstice() const { return winterSolstice_; }
    DateTime autumnBegins() const { return autumnBegins_; }

  private:
    std::string DogDaysLabel() const;
    // Days from the 冬至 that starts the nines in force to the date, if any.
    std::optional<int> DaysIntoNines() const;

    DateTime date_ = 0;
    const TermZone* zone_ = &ChinaStandardTime();
    int year_ = 0;
    int lunarYear_ = 0;
    int lunarMonth_ = 0;
    DateTime dogDaysStart_ = 0;
    DateTime lastDogPeriodStart_ = 0;
    DateTime plumRainStart_ = 0;
    DateTime plumRainEnd_ = 0;
    DateTime lastWinterSolstice_ = 0;
    DateTime winterSolstice_ = 0;
    DateTime autumnBegins_ = 0;
};

}  // namespace lumeo
