#pragma once
// The day's Peng Zu taboos (彭祖百忌): the verses of the day's stem, branch and officer.

#include <string>
#include <string_view>

#include "calendar/sexagenary.h"

namespace lumeo {

class PengZuTaboos {
  public:
    PengZuTaboos() = default;

    // Joins the verses of the day's stem-branch pair and its officer (one character of
    // 建除满平定执破危成收开闭) and replaces the result. Any other officer text leaves the
    // result empty.
    void Compute(GanZhi day, std::string_view dayOfficer);

    // Stem verse, branch verse and officer verse with nothing between them.
    std::string Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace lumeo
