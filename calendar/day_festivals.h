#pragma once
// The festivals of one day, named alike wherever they are shown (the today
// panel, the month grid's tip, the export): the month grid's major festivals
// under its own names, then the other observances of the festival tables.

#include <string>
#include <string_view>
#include <vector>

#include "calendar/term_zone.h"

namespace lumeo {

// The major festivals of a Gregorian day as the month grid names them, in the
// grid's order: a marked lunar festival (not again in a leap month), 除夕, 清明节
// on the term's day of the zone's calendar, then a marked Gregorian festival.
// Empty outside the lunar calendar's range.
std::vector<std::string> MajorFestivalsOfDay(int year, int month, int day, const TermZone& zone = ChinaStandardTime());

// The three parts of a day's festival line, each empty when the day has none;
// a part may hold several observances, separated by blanks (anniversaries by
// "，"). A major festival stands under its grid name (正月初一 is 春节); 清明节
// opens the Gregorian part on its day and 除夕 the lunar part.
struct DayFestivals {
    std::string gregorian;
    std::string lunar;
    std::string anniversary;
};

// The festivals of a Gregorian day; outside the lunar calendar's range only
// the Gregorian festivals and anniversaries.
DayFestivals FestivalsOfDay(int year, int month, int day, const TermZone& zone = ChinaStandardTime());

// The observances of the three parts, each name once, in the parts' order.
std::vector<std::string> FestivalNamesOf(const DayFestivals& festivals);

// The observances in one text (a festival part or a day label), in order:
// festival rows and labels separate them by blanks, anniversary rows by "，".
std::vector<std::string> ObservanceNames(std::string_view text);

}  // namespace lumeo
