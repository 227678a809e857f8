#pragma once
// Gregorian <-> Chinese lunar calendar for the lunar years 1901-2049
// (Gregorian 1901-02-19 .. 2048-12-31). Pure functions over two constant
// tables.

#include <optional>
#include <string>

#include "calendar/calendar_range.h"
#include "calendar/civil_day.h"
#include "calendar/date_time.h"

namespace lumeo {

// The table's lunar years: from the one the calendar's first day opens to the
// one after the last day's, so that the last convertible lunar year has its end.
inline constexpr int kFirstLunarYear = kFirstCalendarYear;
inline constexpr int kLastLunarYear = kLastCalendarYear + 1;

// Days from 1901-01-01 to y-m-d (0 for 1901-01-01); the day is not validated,
// and a month outside 1-12 rolls over into the neighbouring years.
int DaysSince1901(int year, int month, int day);

struct LunarDate {
    int year = 0;       // [kFirstLunarYear, kLastLunarYear]
    int month = 0;      // [1, 12]
    int day = 0;        // [1, 30]
    bool leap = false;  // the month is the year's doubled month
    bool operator==(const LunarDate&) const = default;
};

// Only the calendar day of `date` counts. None outside 1901-02-19 .. 2048-12-31.
std::optional<LunarDate> SolarToLunar(DateTime date);

// None for a lunar date that does not exist or whose day lies outside the range.
// A leap month asked of a month that is not doubled means the ordinary month.
std::optional<CivilDay> LunarToSolar(const LunarDate& date);

int LunarMonthDays(int lunarYear, int lunarMonth, bool isLeapMonth);  // 29, 30; 0 when out of range
int LunarYearDays(int lunarYear);                                     // 353..385; 0 when out of range
int LeapMonthOf(int lunarYear);                                       // 0 none, 1-12; -1 out of range

// "正月", "闰四月", "冬月", "腊月" (also for any month above 12); empty below 1.
std::string LunarMonthName(int lunarMonth, bool isLeapMonth);
std::string LunarDayName(int lunarDay);  // "初一" .. "三十"; empty outside 1-30

}  // namespace lumeo
