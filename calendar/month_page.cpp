/*
 * Steps back from the 1st to a Sunday: weekday - 1 days, or seven days when the 1st is Sunday.
 */
#include "calendar/month_page.h"

namespace lumeo {

DateTime MonthPageFirstDay(int year, int month) {
    const DateTime first = MakeDateTime(year, month, 1);
    const int weekday = WeekdayOf(first);  // [1, 7], 1 = Sunday
    return AddDays(first, weekday == 1 ? -7 : 1 - weekday);
}

}  // namespace lumeo
