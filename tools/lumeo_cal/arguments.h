#pragma once
// Strict readers of lumeo-cal's date, moment and year arguments.

#include <optional>
#include <string_view>

#include "calendar/date_time.h"

namespace lumeo::cal {

// "YYYY-MM-DD", a real calendar day.
std::optional<DateTime> ParseDate(std::string_view text);
// "YYYY-MM-DD HH:MM:SS", a real calendar day and time of day.
std::optional<DateTime> ParseMoment(std::string_view text);
// A year of one to four digits.
std::optional<int> ParseYear(std::string_view text);
// "YYYYMMDDTHHMMSSZ", a real UTC moment as iCalendar writes it.
std::optional<DateTime> ParseUtcStamp(std::string_view text);

}  // namespace lumeo::cal
