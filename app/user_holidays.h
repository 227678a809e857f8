#pragma once
// The user's holiday file, data/holidays.txt: read once at start and laid over
// the built-in table. A missing file leaves the built-in table alone.

#include <QString>
#include <ostream>
#include <vector>

#include "calendar/holiday_calendar.h"

namespace lumeo {

// Bad lines are reported to `report` on one line, "holidays.txt: skipped lines 3, 7",
// and their numbers put into `skippedLines` when given.
HolidayCalendar LoadUserHolidays(const QString& path, std::ostream& report, std::vector<int>* skippedLines = nullptr);

// The start-up tip about skipped lines, "holidays.txt 第 3、7 行无法读取，已跳过。";
// empty for none.
QString SkippedLinesNote(const std::vector<int>& lines);

}  // namespace lumeo
