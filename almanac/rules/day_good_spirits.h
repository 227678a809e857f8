#pragma once
// The auspicious spirits (日吉神) that favour a day: 58 rules keyed by the lunar month.

#include <string>

#include "calendar/sexagenary.h"

namespace lumeo {

class DayGoodSpirits {
  public:
    DayGoodSpirits() = default;

    // Evaluates every rule for one day and replaces the result. day is the day's stem-branch
    // pair; lunarMonth is 1..12 (a leap month passes its plain number). A month outside 1..12
    // leaves the result empty.
    void Compute(GanZhi day, int lunarMonth);

    // The names of the rules that hold, each ending in its own blank; empty when none holds.
    std::string Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace lumeo
