#pragma once
// The user's holiday file, data/holidays.txt: read once at start and laid over
// the built-in table. A missing file leaves the built-in table alone.

#include <QString>
#include <ostream>

#include "calendar/holiday_calendar.h"

namespace lumeo {

// Bad lines are reported to `report` on one line, "holidays.txt: skipped lines 3, 7".
HolidayCalendar LoadUserHolidays(const QString& path, std::ostream& report);

}  // namespace lumeo
