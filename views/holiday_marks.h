#pragma once
// The holiday marks of the month grid: a small "休" or "班" in the top right
// corner of a marked day's cell, as objects over ylBox under the cell's text.

#include <array>
#include <optional>

#include "platform/animation_object.h"
#include "calendar/holidays.h"
#include "views/month_state.h"

namespace lumeo {

class AnimationBox;
struct AppState;

// The mark a day of the month grid shows: none when ShowHolidays is off.
std::optional<HolidayMark> ShownHolidayMark(const AppState& state, int year, int month, int day);

inline constexpr int kMarkFontPixels = 9;

// One mark object per marked cell, made on first need and removed when its
// cell's day has no mark.
class HolidayMarks {
  public:
    explicit HolidayMarks(AnimationBox& ylBox);

    void Show(int k, const std::optional<HolidayMark>& mark);                        // k in 1..42
    int objectOf(int k) const { return objects_[static_cast<std::size_t>(k - 1)]; }  // 0 when unmarked

  private:
    AnimationBox& ylBox_;
    AnimationObject pattern_;
    std::array<int, kGridCells> objects_{};
};

}  // namespace lumeo
