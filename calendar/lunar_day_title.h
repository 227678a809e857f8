#pragma once
// A lunar day's name as an exported event titles it, read on its own in a
// calendar program's cell.

#include <string>

namespace lumeo {

// The month's name and the day's (冬月初六, 闰四月十五), the first day of a
// month included (六月初一, 闰四月初一): a month's name alone would read as a
// Gregorian month there. Empty for a month or day out of range.
std::string LunarDayTitle(int lunarMonth, bool isLeapMonth, int lunarDay);

}  // namespace lumeo
