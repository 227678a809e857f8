#pragma once
// The user's holiday file, data/holidays.txt: read once at start and laid over
// the built-in table. A missing file leaves the built-in table alone.

#include <QString>
#include <ostream>
#include "calendar/holiday_calendar.h"
#include "calendar/holiday_file.h"

namespace lumeo {

// What is wrong with the file is reported to `report` in one write, a line for
// each problem ("holidays.txt: skipped lines 3, 7"), and the bad lines are put
// into `badLines` when given.
HolidayCalendar LoadUserHolidays(const QString& path, std::ostream& report, HolidayBadLines* badLines = nullptr);

// The start-up tip about skipped lines, "holidays.txt 第 3、7 行无法读取，已跳过。",
// naming at most the first ten; empty for none.
QString SkippedLinesNote(const HolidayBadLines& bad);

}  // namespace lumeo
