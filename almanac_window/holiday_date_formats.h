#pragma once
// The holiday marks of the almanac window's month calendar: the days off in
// red, the make-up working days in dark blue bold, each with its tip.

#include "calendar/holiday_calendar.h"

class QCalendarWidget;

namespace lumeo {

// Sets the formats of the marked days the calendar's shown page can hold and
// clears those of any other day.
void MarkHolidayDates(QCalendarWidget& calendar, const HolidayCalendar& holidays);

}  // namespace lumeo
