#pragma once
// The month calendars' options, read from data/lumeo.ini (group [Calendar]).
// A missing key is written with its default, so that the user finds it there.

#include <QString>

namespace lumeo {

struct CalendarOptions {
    bool showHolidays = true;  // ShowHolidays: mark days off and make-up working days
};

CalendarOptions LoadCalendarOptions(const QString& iniPath);

}  // namespace lumeo
