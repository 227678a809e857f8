#pragma once
// The inauspicious stars (日凶星) that rule a day: 55 rules keyed by the lunar month.

#include <string>
#include <string_view>

namespace lumeo {

class DayEvilStars {
  public:
    DayEvilStars() = default;

    // Evaluates every rule for one day and replaces the result. dayGanZhi is the day's stem-branch
    // name (e.g. "甲寅"), dayStem and dayBranch its two characters, lunarMonth 1..12 (a leap month
    // passes its plain number). A month outside 1..12 leaves the result empty.
    void Compute(std::string_view dayGanZhi, std::string_view dayStem, std::string_view dayBranch, int lunarMonth);

    // The names of the rules that hold, each ending in its own blank; empty when none holds.
    std::string Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace lumeo
