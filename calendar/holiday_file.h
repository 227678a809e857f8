#pragma once
// Reader of the user's holiday file (data/holidays.txt). One entry a line:
//   YYYY-MM-DD 休 NAME   a day off
//   YYYY-MM-DD 班 NAME   a working day
//   YYYY-MM-DD -         no mark on that day, whatever the built-in table says
// Lines starting with '#' and blank lines are skipped. NAME is 1 to 20
// characters. A bad line is skipped and counted, the first few by number; the
// good lines still count. Reading stops after kHolidayBadLineLimit bad lines (a
// junk file is not worth reading to its end), and input past kHolidayFileLimit
// bytes is ignored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_calendar.h"

namespace lumeo {

inline constexpr std::size_t kHolidayFileLimit = 1024 * 1024;
inline constexpr std::size_t kHolidayLineLimit = 4 * 1024;  // a longer line is bad
inline constexpr std::size_t kHolidayNameLimit = 20;        // characters
inline constexpr std::size_t kHolidayBadLinesListed = 10;   // bad lines named by number
inline constexpr int kHolidayBadLineLimit = 100;            // bad lines before reading stops

struct HolidayBadLines {
    std::vector<int> listed;  // the first kHolidayBadLinesListed bad lines, numbered from 1, ascending
    int count = 0;            // every bad line read, [0, kHolidayBadLineLimit]
    int stoppedAtLine = 0;    // the bad line after which reading stopped; 0 when it did not
};

struct HolidayFile {
    HolidayCalendar calendar;
    HolidayBadLines bad;
    bool truncated = false;  // the input was longer than kHolidayFileLimit
    int linesRead = 0;       // the whole lines read (all of them unless truncated or stopped)
};

HolidayFile ParseHolidayFile(std::string_view bytes);

// Where a truncated file was cut, for messages:
// "longer than 1048576 bytes, read up to line 108"; empty when it was not.
std::string TruncationNote(const HolidayFile& file);

// The bad lines, for messages: "skipped lines 3, 7", "skipped 12 lines: 1, 2, ..., 13 and 2 more",
// then "; too many, stopped reading at line 250" when reading stopped; empty for none.
std::string BadLinesNote(const HolidayBadLines& bad);

}  // namespace lumeo
