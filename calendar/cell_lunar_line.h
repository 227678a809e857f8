#pragma once
// The lunar line of a day as the month grid writes it under the day number,
// the first that applies: a major festival, a solar term falling on that day
// of the zone's calendar, the month's name on the first day of a lunar month,
// else the lunar day's name.

#include <string>

#include "calendar/term_zone.h"

namespace lumeo {

enum class LunarLineKind {
    Festival,
    Term,
    MonthName,
    DayName,
};

struct LunarLine {
    std::string text;  // empty outside the lunar calendar's range
    LunarLineKind kind = LunarLineKind::DayName;
};

// The first of the day's major festivals (MajorFestivalsOfDay); empty when
// there is none.
std::string MajorFestivalOfDay(int year, int month, int day, const TermZone& zone = ChinaStandardTime());

LunarLine CellLunarLine(int year, int month, int day, const TermZone& zone = ChinaStandardTime());

}  // namespace lumeo
