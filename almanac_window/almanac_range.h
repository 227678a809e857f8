#pragma once
// The days the almanac window's date controls offer. A moment outside them
// (a system clock past the calendar) is brought to the nearest of those days
// at the same time of day, so that the page, the chart and the controls agree.

#include "calendar/date_time.h"

namespace lumeo {

inline constexpr int kFirstAlmanacYear = 1902;  // from 1 January
inline constexpr int kLastAlmanacYear = 2048;   // to 31 December

DateTime NearestAlmanacMoment(DateTime moment);

}  // namespace lumeo
