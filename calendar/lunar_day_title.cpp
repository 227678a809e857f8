/*
 * Joins a lunar month name and day name, and is empty when either is out of range.
 */
#include "calendar/lunar_day_title.h"

#include "calendar/lunar.h"

namespace lumeo {

std::string LunarDayTitle(int lunarMonth, bool isLeapMonth, int lunarDay) {
    const std::string month = LunarMonthName(lunarMonth, isLeapMonth);
    const std::string day = LunarDayName(lunarDay);
    if (month.empty() || day.empty()) return {};
    return month + day;
}

}  // namespace lumeo
