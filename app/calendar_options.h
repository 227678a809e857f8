#pragma once
// The month calendars' options, read from data/lumeo.ini (group [Calendar]).
// A missing key is written with its default, so that the user finds it there.

#include <QString>

namespace lumeo {

struct CalendarOptions {
    bool showHolidays = true;  // ShowHolidays: mark days off and make-up working days
    QString keptIcsFile;       // KeptIcsFile: the calendar file kept up to date; empty (or missing): none
};

CalendarOptions LoadCalendarOptions(const QString& iniPath);

// Writes KeptIcsFile, as the tray menu's "自动更新日历文件…" sets it; false
// when the ini cannot be written.
bool SaveKeptIcsFile(const QString& iniPath, const QString& path);

}  // namespace lumeo
