#pragma once
// The day's lucky double-hours (时家吉神): fourteen labelled groups, nine looked up by the
// day's branch and five by its stem, laid out with the almanac page's line breaks.

#include <string>

#include "calendar/sexagenary.h"

namespace lumeo {

class LuckyHours {
  public:
    LuckyHours() = default;

    // Looks every group up for the day's stem-branch pair and replaces the result.
    void Compute(GanZhi day);

    // Each group as label, hours and "时) ".
    std::string Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace lumeo
