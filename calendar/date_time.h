#pragma once
// DateTime: days since 1899-12-30 00:00 as a double; the fraction is the time
// of day. The value is linear in time on both sides of the origin (a moment
// before 1899-12-30 is the floor day plus a positive fraction), so ordinary
// comparisons order moments correctly. Build and split values only through
// these helpers: they round to the nearest second, which makes comparisons
// "to the second" exact.

namespace lumeo {

using DateTime = double;

struct DateTimeParts {
    int year = 0;    // proleptic Gregorian
    int month = 0;   // [1, 12]
    int day = 0;     // [1, 31]
    int hour = 0;    // [0, 23]
    int minute = 0;  // [0, 59]
    int second = 0;  // [0, 59]
};

// The value of 0100-01-01 00:00:00, used as "no date" by the term table.
inline constexpr DateTime kNoDate = -657434.0;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1-12

// Day and time fields are not validated: a day past the end of its month
// counts on into the next month, and an hour of 24 is the next day.
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
DateTimeParts SplitDateTime(DateTime value);

int WeekdayOf(DateTime value);            // 1 = Sunday .. 7 = Saturday
DateTime DateOf(DateTime value);          // the calendar date at 00:00:00
DateTime AddDays(DateTime value, int days);
int DaysBetween(DateTime from, DateTime to);  // calendar days from the date of `from` to the date of `to`

}  // namespace lumeo
