#pragma once
// The user holiday file named by "--file F", read as lumeo-cal's commands
// read it: its head up to the reader's limit, bad lines reported once on
// standard error.

#include <optional>
#include <string>

#include "calendar/holiday_calendar.h"

namespace lumeo::cal {

// The built-in table with the file laid over it; none when the file cannot be opened.
std::optional<HolidayCalendar> ReadHolidayFileOption(const std::string& path);

}  // namespace lumeo::cal
