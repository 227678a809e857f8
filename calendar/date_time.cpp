#include "calendar/date_time.h"

#include <cmath>
#include <cstdint>

namespace lumeo {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

struct Civil {
    int year;
    int month;  // [1, 12]
    int day;    // [1, 31]
};

// Inverse of DaysFromCivil (H. Hinnant's civil_from_days).
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);                    // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;                             // [1, 31]
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;                                // [1, 12]
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// 1899-12-30 as days since 1970-01-01.
constexpr std::int64_t kOriginDays = DaysFromCivil(1899, 12, 30);
static_assert(DaysFromCivil(100, 1, 1) - kOriginDays == -657434);

std::int64_t TotalSeconds(DateTime value) {
    return std::llround(value * static_cast<double>(kSecondsPerDay));
}

DateTime FromTotalSeconds(std::int64_t seconds) {
    const std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t rest = seconds - day * kSecondsPerDay;  // [0, 86399]
    return static_cast<double>(day) + static_cast<double>(rest) / kSecondsPerDay;
}

}  // namespace

int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DayNumber(year, month, day);
    const std::int64_t seconds = days * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 +
                                 static_cast<std::int64_t>(minute) * 60 + second;
    return FromTotalSeconds(seconds);
}

DateTimeParts SplitDateTime(DateTime value) {
    const std::int64_t seconds = TotalSeconds(value);
    const std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t rest = seconds - day * kSecondsPerDay;  // [0, 86399]
    const Civil civil = CivilFromDays(day + kOriginDays);
    return {civil.year,
            civil.month,
            civil.day,
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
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

DateTime AddSeconds(DateTime value, std::int64_t seconds) {
    return FromTotalSeconds(TotalSeconds(value) + seconds);
}

int DaysBetween(DateTime from, DateTime to) {
    return static_cast<int>(DateOf(to) - DateOf(from));
}

}  // namespace lumeo
