#pragma once
// How a marked day looks in the program's month calendars: the marks' colours,
// the tip line, and whether marks are shown at all. Shared by the month grid
// and the almanac window's month calendar.

#include <optional>
#include <string>

#include "calendar/holidays.h"
#include "platform/colorref.h"

namespace lumeo {

struct AppState;

// Dark enough to carry a white glyph and to be read on white.
inline constexpr ColorRef kRestMarkColour = 0x000000C0;  // red
inline constexpr ColorRef kWorkMarkColour = 0x00800000;  // dark blue

ColorRef HolidayMarkColour(DayKind kind);

// "NAME 假期" for a day off, "NAME 调休上班" for a working day.
std::string HolidayTipLine(const HolidayMark& mark);

// The mark a day shows: none when ShowHolidays is off.
std::optional<HolidayMark> ShownHolidayMark(const AppState& state, int year, int month, int day);

}  // namespace lumeo
