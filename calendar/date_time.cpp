#include "calendar/date_time.h"

#include <cmath>
#include <cstdint>

namespace lumeo {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar
// (H. Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);                 // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;  // [1, 12]
    int day;    // [1, 31]
};

// Inverse of DaysFromCivil (H. Hinnant's civil_from_days).
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);                 // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);            // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153;                                 // [0, 11]
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;                         // [1, 31]
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;                            // [1, 12]
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// 1899-12-30 as days since 1970-01-01.
constexpr std::int64_t kOriginDays = DaysFromCivil(1899, 12, 30);
static_assert(DaysFromCivil(100, 1, 1) - kOriginDays == -657434);

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t TotalSeconds(DateTime value) {
    return std::llround(value * static_cast<double>(kSecondsPerDay));
}

DateTime FromTotalSeconds(std::int64_t seconds) {
    const std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t rest = seconds - day * kSecondsPerDay;  // [0, 86399]
    return static_cast<double>(day) + static_cast<double>(rest) / kSecondsPerDay;
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    // Normalise the month first so that month 13 or 0 would roll the year.
    std::int64_t y = year;
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    y += FloorDiv(m0, 12);
    m0 -= FloorDiv(m0, 12) * 12;  // [0, 11]
    const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) - kOriginDays + day - 1;
    const std::int64_t seconds = days * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 +
                                 static_cast<std::int64_t>(minute) * 60 + second;
    return FromTotalSeconds(seconds);
}

DateTimeParts SplitDateTime(DateTime value) {
    const std::int64_t seconds = TotalSeconds(value);
    const std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t rest = seconds - day * kSecondsPerDay;  // [0, 86399]
    const Civil civil = CivilFromDays(day + kOriginDays);
    return {civil.year, civil.month, civil.day, static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

int WeekdayOf(DateTime value) {
    // 1899-12-30 was a Saturday (7).
    const std::int64_t day = FloorDiv(TotalSeconds(value), kSecondsPerDay);
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

DateTime DateOf(DateTime value) {
    return static_cast<double>(FloorDiv(TotalSeconds(value), kSecondsPerDay));
}

DateTime AddDays(DateTime value, int days) {
    return FromTotalSeconds(TotalSeconds(value) + static_cast<std::int64_t>(days) * kSecondsPerDay);
}

int DaysBetween(DateTime from, DateTime to) {
    return static_cast<int>(DateOf(to) - DateOf(from));
}

}  // namespace lumeo
