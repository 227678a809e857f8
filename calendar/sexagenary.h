#pragma once
// The sexagenary cycle (干支) of time: the four pillars of a moment, 纳音, and
// the lunar-date text format.

#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/stem_branch.h"
#include "calendar/term_zone.h"

namespace lumeo {

inline constexpr std::string_view kDefaultLunarDateFormat = "%Y年(%S)%M%D %y-%m-%d";

// The four pillars of a moment.
struct FourPillars {
    GanZhi year;
    GanZhi month;
    GanZhi day;
    GanZhi hour;
};
// The pillars of a moment on the zone's clock: the year and month pillars
// change at the instants of 立春 and of each month's 节, the day pillar with
// the local date (at 23:00), the hour pillar with the local hour. None
// outside the local dates 1901-02-19 .. 2048-12-31.
std::optional<FourPillars> PillarsOf(DateTime moment, const TermZone& zone = ChinaStandardTime());

std::string NaYin(GanZhi pair);

std::string FormatLunarDate(int year, int month, int day, std::string_view format = kDefaultLunarDateFormat);

}  // namespace lumeo
