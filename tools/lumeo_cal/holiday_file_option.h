#pragma once
// The user holiday file named by "--file F", read as lumeo-cal's commands
// read it: a regular file only, its whole lines up to the reader's limit;
// where it was cut and its bad lines are reported once on standard error.

#include <optional>
#include <string>

#include "calendar/holiday_calendar.h"

namespace lumeo::cal {

// The built-in table with the file laid over it; none when the file is
// missing, unreadable or not a regular file (said on standard error with its path).
std::optional<HolidayCalendar> ReadHolidayFileOption(const std::string& path);

}  // namespace lumeo::cal
