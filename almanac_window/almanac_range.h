#pragma once
// The days the almanac window's date controls offer. A moment outside them
// (a system clock past the calendar) is brought to the nearest of those days
// at the same time of day, so that the page, the chart and the controls agree.

#include "calendar/calendar_range.h"
#include "calendar/date_time.h"

namespace lumeo {

// The date controls offer whole years, each day with its lunar date and
// pillars: 1901 opens before the calendar's first day, so they start a year later.
inline constexpr int kFirstAlmanacYear = kFirstCalendarYear + 1;  // from 1 January
inline constexpr int kLastAlmanacYear = kLastCalendarYear;        // to 31 December
static_assert(kFirstCalendarDay > CivilDay{kFirstCalendarYear, 1, 1} &&
              kFirstCalendarDay <= CivilDay{kFirstAlmanacYear, 1, 1});
static_assert(kLastCalendarDay == CivilDay{kLastAlmanacYear, 12, 31});

DateTime NearestAlmanacMoment(DateTime moment);

}  // namespace lumeo
