#pragma once
// Gregorian <-> Chinese lunar calendar for the lunar years 1901-2049
// (Gregorian 1901-02-19 .. 2048-12-31). Pure functions over two constant
// tables. Optional outputs are pointers; they are written only on success.

#include <string>

#include "calendar/date_time.h"

namespace lumeo {

inline constexpr int kFirstLunarYear = 1901;
inline constexpr int kLastLunarYear = 2049;

// Days from 1901-01-01 to y-m-d (0 for 1901-01-01); the day is not validated,
// and a month outside 1-12 rolls over into the neighbouring years.
int DaysSince1901(int year, int month, int day);

// Only the calendar day of `date` counts. False outside 1901-02-19 .. 2048-12-31.
bool SolarToLunar(DateTime date, int* lunarYear = nullptr, int* lunarMonth = nullptr, int* lunarDay = nullptr,
                  bool* isLeapMonth = nullptr);

// False for a lunar date that does not exist or whose day lies outside the range.
bool LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeapMonth, int* year = nullptr,
                  int* month = nullptr, int* day = nullptr);

int LunarMonthDays(int lunarYear, int lunarMonth, bool isLeapMonth);  // 29, 30; 0 when out of range
int LunarYearDays(int lunarYear);                                     // 353..385; 0 when out of range
int LeapMonthOf(int lunarYear);                                       // 0 none, 1-12; -1 out of range

// "正月", "闰四月", "冬月", "腊月" (also for any month above 12); empty below 1.
std::string LunarMonthName(int lunarMonth, bool isLeapMonth);
std::string LunarDayName(int lunarDay);  // "初一" .. "三十"; empty outside 1-30

}  // namespace lumeo
