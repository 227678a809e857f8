#pragma once
// DateTime: days since 1899-12-30 00:00 as a double; the fraction is the time
// of day. The value is linear in time on both sides of the origin (a moment
// before 1899-12-30 is the floor day plus a positive fraction), so ordinary
// comparisons order moments correctly. Build and split values only through
// these helpers: they round to the nearest second, which makes comparisons
// "to the second" exact.

#include <cstdint>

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

// Quotient rounded towards minus infinity (b != 0).
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar, m in
// [1, 12] (H. Hinnant's days_from_civil); the day is not validated.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);                 // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Whole days from 1899-12-30 to y-m-d: a month outside 1-12 rolls over into
// the neighbouring years, and a day past the end of its month counts on.
constexpr std::int64_t DayNumber(int year, int month, int day) {
    const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    const std::int64_t y = year + FloorDiv(m0, 12);
    const auto m = static_cast<unsigned>(m0 - FloorDiv(m0, 12) * 12 + 1);  // [1, 12]
    return DaysFromCivil(y, m, 1) - DaysFromCivil(1899, 12, 30) + day - 1;
}

int DaysInMonth(int year, int month);  // 0 for a month outside 1-12

// Day and time fields are not validated: a day past the end of its month
// counts on into the next month, and an hour of 24 is the next day.
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
DateTimeParts SplitDateTime(DateTime value);

int WeekdayOf(DateTime value);    // 1 = Sunday .. 7 = Saturday
DateTime DateOf(DateTime value);  // the calendar date at 00:00:00
DateTime AddDays(DateTime value, int days);
DateTime AddSeconds(DateTime value, std::int64_t seconds);
int DaysBetween(DateTime from, DateTime to);  // calendar days from the date of `from` to the date of `to`

}  // namespace lumeo
