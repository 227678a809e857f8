#pragma once
// The auspicious spirits (日吉神) that favour a day: 58 rules keyed by the lunar month.

#include <string>
#include <string_view>

namespace lumeo {

class DayGoodSpirits {
  public:
    DayGoodSpirits() = default;

    // Evaluates every rule for one day and replaces the result. lunarMonth is 1..12 (a leap month
    // passes its plain number); dayStem and dayBranch are the two characters of the day's
    // stem-branch name. A month outside 1..12 leaves the result empty.
    void Compute(int lunarMonth, std::string_view dayStem, std::string_view dayBranch);

    // The names of the rules that hold, each ending in its own blank; empty when none holds.
    std::string Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace lumeo
