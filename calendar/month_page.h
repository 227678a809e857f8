#pragma once
// The days a month page shows: six weeks from Sunday to Saturday, the first
// week holding at least one day of the month before.

#include "calendar/date_time.h"

namespace lumeo {

inline constexpr int kMonthPageDays = 42;

// The page's first day: the Sunday before the 1st, a whole week before when
// the 1st is itself a Sunday.
DateTime MonthPageFirstDay(int year, int month);

}  // namespace lumeo
