#pragma once
// The holiday marks of the month grid: a small badge in the top right corner
// of a marked day's cell, a light "休" or "班" on a filled box of the mark's
// colour, as objects over ylBox under the cell's text.

#include <QPixmap>
#include <array>
#include <optional>

#include "calendar/holidays.h"
#include "platform/animation_object.h"
#include "platform/colorref.h"
#include "views/month_state.h"

class QFont;

namespace lumeo {

class AnimationBox;
struct AppState;

// The mark a day of the month grid shows: none when ShowHolidays is off.
std::optional<HolidayMark> ShownHolidayMark(const AppState& state, int year, int month, int day);

inline constexpr int kMarkFontPixels = 9;
// The glyph's colour: light, so that it reads on either mark colour whatever
// the cell's background.
inline constexpr ColorRef kMarkGlyphColour = 0x00FFFFFF;

// The badge of a mark: the kind's glyph in kMarkGlyphColour, not smoothed, on
// a box filled with the kind's colour, one pixel of fill on either side.
QPixmap HolidayBadge(DayKind kind, const QFont& font);

// One mark object per marked cell, made on first need and removed when its
// cell's day has no mark.
class HolidayMarks {
  public:
    explicit HolidayMarks(AnimationBox& ylBox);

    void Show(int k, const std::optional<HolidayMark>& mark);                        // k in 1..42
    int objectOf(int k) const { return objects_[static_cast<std::size_t>(k - 1)]; }  // 0 when unmarked
    std::optional<DayKind> kindOf(int k) const { return kinds_[static_cast<std::size_t>(k - 1)]; }

  private:
    AnimationBox& ylBox_;
    AnimationObject pattern_;
    std::array<int, kGridCells> objects_{};
    std::array<std::optional<DayKind>, kGridCells> kinds_{};
};

}  // namespace lumeo
