#pragma once
// The 24 solar terms, 1880-2079, from the generated term table.
// Slots count in calendar order from January: 1 = 小寒 .. 24 = 冬至.
// Term numbers at the interfaces count from 立春: 1 = 立春 .. 22 = 冬至,
// 23 = 小寒 and 24 = 大寒 of the same Gregorian year.

#include <string>

#include "calendar/date_time.h"

namespace lumeo {

inline constexpr int kFirstTermYear = 1880;
inline constexpr int kLastTermYear = 2079;

// The term's moment (UTC+8, to the second); kNoDate when year or number is out of range.
DateTime SolarTermDate(int year, int number);
// The same by slot 1-24 (1 = 小寒); kNoDate when year or slot is out of range.
DateTime SolarTermMoment(int year, int slot);
// Slot 1-24 of the term falling on that day; 0 when none or out of range.
int SolarTermOfDay(int year, int month, int day);
std::string SolarTermName(int slot);  // empty outside 1-24
// The slot of the term in force at that moment of the year: the latest term
// reached by then (a term counts as reached at its own second), 0 before 小寒
// or when the year is out of range.
int SolarTermSlotInForce(int year, int month, int day, int hour, int minute, int second);
// Name of the term on the Gregorian day of a lunar date; termNo gets 1-24 (from 立春) or 0,
// and is left alone when the lunar date cannot be converted.
std::string SolarTermOnLunarDate(int lunarYear, int lunarMonth, int lunarDay, bool isLeapMonth, int* termNo = nullptr);

}  // namespace lumeo
