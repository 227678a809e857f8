#pragma once
// Names that the almanac page puts to a moment: its full date-time text, the
// star sign, the lunar month's season and build, the Gregorian month's two
// solar terms, the moon's phase and the lunar mansion (二十八宿) of the day.

#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/stem_branch.h"
#include "calendar/year_terms.h"

namespace lumeo {

// "2014年3月8日9时5分7秒": the date, then the time down to its last non-zero field ("2014年3月8日" at 00:00:00).
std::string FullDateTimeText(DateTime moment);

// The western star sign of a Gregorian month and day (any month outside 1..11 reads as December).
std::string StarSign(int month, int day);

// Season by the lunar month (empty above 12), then 孟月, 仲月 or 季月 by the month pillar's branch.
std::string MonthSeasonText(Branch monthBranch, int lunarMonth);

// "正月建寅" .. "腊月建丑"; empty outside 1..12.
std::string MonthBuildName(int lunarMonth);

// The two solar terms of a month of the terms' Gregorian year with their
// moments (any month outside 1..11 reads as December).
std::string MonthSolarTerms(int month, const YearTerms& terms);

// The moon's phase on a lunar day 1..30 ("有明月" above 30, "夕月" at 0 and below).
std::string MoonPhaseName(int lunarDay);

// The mansion of the moment's calendar day with its verdict and verse, as page HTML.
std::string LunarMansion(DateTime moment);

}  // namespace lumeo
