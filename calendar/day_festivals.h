#pragma once
// The festivals of one day as the today panel shows them, and the single
// names inside those texts.

#include <string>
#include <string_view>
#include <vector>

namespace lumeo {

// The three parts of a day's festival line, each empty when the day has none;
// a part may hold several observances.
struct DayFestivals {
    std::string gregorian;
    std::string lunar;
    std::string anniversary;
};

// The festivals of a Gregorian day; lunarMonth 0 when the day has no lunar date.
DayFestivals FestivalsOfDay(int month, int day, int lunarMonth, int lunarDay);

// The observances in one text (a festival part or a day label), in order:
// festival rows and labels separate them by blanks, anniversary rows by "，".
std::vector<std::string> ObservanceNames(std::string_view text);

}  // namespace lumeo
