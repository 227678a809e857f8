#pragma once
// Reader of the user's holiday file (data/holidays.txt). One entry a line:
//   YYYY-MM-DD 休 NAME   a day off
//   YYYY-MM-DD 班 NAME   a working day
//   YYYY-MM-DD -         no mark on that day, whatever the built-in table says
// Lines starting with '#' and blank lines are skipped. NAME is 1 to 20
// characters. A bad line is skipped and its number reported; the good lines
// still count. Input past kHolidayFileLimit bytes is ignored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_calendar.h"

namespace lumeo {

inline constexpr std::size_t kHolidayFileLimit = 1024 * 1024;
inline constexpr std::size_t kHolidayLineLimit = 4 * 1024;  // a longer line is bad
inline constexpr std::size_t kHolidayNameLimit = 20;        // characters

struct HolidayFile {
    HolidayCalendar calendar;
    std::vector<int> badLines;  // line numbers from 1, ascending
    bool truncated = false;     // the input was longer than kHolidayFileLimit
    int linesRead = 0;          // the whole lines read (all of them unless truncated)
};

HolidayFile ParseHolidayFile(std::string_view bytes);

// Where a truncated file was cut, for messages:
// "longer than 1048576 bytes, read up to line 108"; empty when it was not.
std::string TruncationNote(const HolidayFile& file);

}  // namespace lumeo
