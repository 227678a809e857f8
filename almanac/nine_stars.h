#pragma once
// The nine stars (九星) governing a year, a month, a day and each double-hour,
// as display texts for the almanac page.

#include <string>

#include "calendar/date_time.h"
#include "calendar/stem_branch.h"
#include "calendar/year_terms.h"

namespace lumeo {

// lunarYear picks the era, the year pillar picks the group.
std::string YearNineStar(int lunarYear, GanZhi yearPillar);

// yearBranch: the year pillar's branch; lunarMonth: 1..12 (a leap month by its plain number).
std::string MonthNineStar(Branch yearBranch, int lunarMonth);

// dayPillar: the day pillar at `moment`; terms: of the Gregorian year of `moment`, on its clock.
// The run of stars restarts on the first 甲子 day after 冬至, 雨水, 谷雨, 夏至, 处暑 and 霜降.
std::string DayNineStar(GanZhi dayPillar, DateTime moment, const YearTerms& terms);

// The twelve double-hours with their stars for a day of that branch, in the half-year
// (yang from 冬至, yin from 夏至) of `moment`; empty when the terms of the moment are unknown.
// terms: of the Gregorian year of `moment`, on its clock.
std::string HourNineStarLine(Branch dayBranch, DateTime moment, const YearTerms& terms);

// HourNineStarLine with the entry of hourBranch set in colour.
std::string HourNineStars(Branch dayBranch, DateTime moment, Branch hourBranch, const YearTerms& terms);

}  // namespace lumeo
