#pragma once
// A lunar day's short name, as a calendar cell writes it under the day number.

#include <string>

namespace lumeo {

// The month's name and the day's (冬月初六, 闰四月十五); on the first day of a
// month the month's name alone (冬月, 闰四月). Empty for a month or day out of range.
std::string LunarDayTitle(int lunarMonth, bool isLeapMonth, int lunarDay);

}  // namespace lumeo
