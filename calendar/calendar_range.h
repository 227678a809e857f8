#pragma once
// The days the calendar knows: the lunar table converts Gregorian 1901-02-19
// (lunar 1901-01-01) to 2048-12-31, and the pillars are known over the same
// days. Every other year range of the program is derived from these.

#include "calendar/civil_day.h"

namespace lumeo {

inline constexpr CivilDay kFirstCalendarDay{1901, 2, 19};
inline constexpr CivilDay kLastCalendarDay{2048, 12, 31};
inline constexpr int kFirstCalendarYear = kFirstCalendarDay.year;  // from 19 February
inline constexpr int kLastCalendarYear = kLastCalendarDay.year;    // to 31 December

}  // namespace lumeo
