/*
 * Converts between Gregorian days and Chinese lunar dates using a per-year table of month sizes
 * and leap months. At compile time the rows are checked for form, then folded into kYearStarts, a
 * running count of days from the epoch (Gregorian 1901-02-19) to each lunar new year, and
 * spot-checked against known new-year days. SolarToLunar searches kYearStarts for the lunar year
 * and walks its months; LunarToSolar adds the year's start, the months before and the day. Both
 * reject days after kLastDay, so no day of lunar 2049 converts: its new year, 2049-02-02, lies
 * past the range.
 */
#include "calendar/lunar.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar/text.h"

namespace lumeo {
namespace {

// Days from 1901-01-01 to y-m-d, with the month and day rules of DayNumber.
constexpr int DaysFrom1901(int year, int month, int day) {
    // A difference of DayNumber values, so 1901-01-01 gives 0 and 1901-02-19 gives 49, the
    // asserted epoch.
    return static_cast<int>(DayNumber(year, month, day) - DayNumber(1901, 1, 1));
}

// One row per lunar year: the month-size word (read from bit 15 down, a set
// bit is a 30-day month, the leap month in its calendar place) and the number
// of the doubled month (0 = none).
struct LunarYearRow {
    // Bit 15 is month 1, and each later month, the leap month included, takes the next lower bit,
    // so 12 or 13 bits are used.
    std::uint16_t monthBits;
    // The leap month sits directly after the ordinary month of this number; values above 12 are
    // rejected by the check below.
    std::uint8_t leapMonth;
};

// Index 0 is lunar 1901; the static_assert below ties the row count to
// kFirstLunarYear..kLastLunarYear, so widening that range needs rows added here.
constexpr std::array<LunarYearRow, 149> kLunarYears = {{
    {0x4AE0, 0x0}, {0xA570, 0x0}, {0x5268, 0x5}, {0xD260, 0x0}, {0xD950, 0x0},  // 1901-1905
    {0x6AA8, 0x4}, {0x56A0, 0x0}, {0x9AD0, 0x0}, {0x4AE8, 0x2}, {0x4AE0, 0x0},  // 1906-1910
    {0xA4D8, 0x6}, {0xA4D0, 0x0}, {0xD250, 0x0}, {0xD548, 0x5}, {0xB540, 0x0},  // 1911-1915
    {0xD6A0, 0x0}, {0x96D0, 0x2}, {0x95B0, 0x0}, {0x49B8, 0x7}, {0x4970, 0x0},  // 1916-1920
    {0xA4B0, 0x0}, {0xB258, 0x5}, {0x6A50, 0x0}, {0x6D40, 0x0}, {0xADA8, 0x4},  // 1921-1925
    {0x2B60, 0x0}, {0x9570, 0x0}, {0x4978, 0x2}, {0x4970, 0x0}, {0x64B0, 0x6},  // 1926-1930
    {0xD4A0, 0x0}, {0xEA50, 0x0}, {0x6D48, 0x5}, {0x5AD0, 0x0}, {0x2B60, 0x0},  // 1931-1935
    {0x9370, 0x3}, {0x92E0, 0x0}, {0xC968, 0x7}, {0xC950, 0x0}, {0xD4A0, 0x0},  // 1936-1940
    {0xDA50, 0x6}, {0xB550, 0x0}, {0x56A0, 0x0}, {0xAAD8, 0x4}, {0x25D0, 0x0},  // 1941-1945
    {0x92D0, 0x0}, {0xC958, 0x2}, {0xA950, 0x0}, {0xB4A8, 0x7}, {0x6CA0, 0x0},  // 1946-1950
    {0xB550, 0x0}, {0x55A8, 0x5}, {0x4DA0, 0x0}, {0xA5B0, 0x0}, {0x52B8, 0x3},  // 1951-1955
    {0x52B0, 0x0}, {0xA950, 0x8}, {0xE950, 0x0}, {0x6AA0, 0x0}, {0xAD50, 0x6},  // 1956-1960
    {0xAB50, 0x0}, {0x4B60, 0x0}, {0xA570, 0x4}, {0xA570, 0x0}, {0x5260, 0x0},  // 1961-1965
    {0xE930, 0x3}, {0xD950, 0x0}, {0x5AA8, 0x7}, {0x56A0, 0x0}, {0x96D0, 0x0},  // 1966-1970
    {0x4AE8, 0x5}, {0x4AD0, 0x0}, {0xA4D0, 0x0}, {0xD268, 0x4}, {0xD250, 0x0},  // 1971-1975
    {0xD528, 0x8}, {0xB540, 0x0}, {0xB6A0, 0x0}, {0x96D0, 0x6}, {0x95B0, 0x0},  // 1976-1980
    {0x49B0, 0x0}, {0xA4B8, 0x4}, {0xA4B0, 0x0}, {0xB258, 0xA}, {0x6A50, 0x0},  // 1981-1985
    {0x6D40, 0x0}, {0xADA0, 0x6}, {0xAB60, 0x0}, {0x9570, 0x0}, {0x4978, 0x5},  // 1986-1990
    {0x4970, 0x0}, {0x64B0, 0x0}, {0x6A50, 0x3}, {0xEA50, 0x0}, {0x6B28, 0x8},  // 1991-1995
    {0x5AC0, 0x0}, {0xAB60, 0x0}, {0x9368, 0x5}, {0x92E0, 0x0}, {0xC960, 0x0},  // 1996-2000
    {0xD4A8, 0x4}, {0xD4A0, 0x0}, {0xDA50, 0x0}, {0x5AA8, 0x2}, {0x56A0, 0x0},  // 2001-2005
    {0xAAD8, 0x7}, {0x25D0, 0x0}, {0x92D0, 0x0}, {0xC958, 0x5}, {0xA950, 0x0},  // 2006-2010
    {0xB4A0, 0x0}, {0xB550, 0x4}, {0xAD50, 0x0}, {0x55A8, 0x9}, {0x4BA0, 0x0},  // 2011-2015
    {0xA5B0, 0x0}, {0x52B8, 0x6}, {0x52B0, 0x0}, {0xA930, 0x0}, {0x74A8, 0x4},  // 2016-2020
    {0x6AA0, 0x0}, {0xAD50, 0x0}, {0x4DA8, 0x2}, {0x4B60, 0x0}, {0xA570, 0x6},  // 2021-2025
    {0xA4E0, 0x0}, {0xD260, 0x0}, {0xE930, 0x5}, {0xD530, 0x0}, {0x5AA0, 0x0},  // 2026-2030
    {0x6B50, 0x3}, {0x96D0, 0x0}, {0x4AE8, 0xB}, {0x4AD0, 0x0}, {0xA4D0, 0x0},  // 2031-2035
    {0xD258, 0x6}, {0xD250, 0x0}, {0xD520, 0x0}, {0xDAA0, 0x5}, {0xB5A0, 0x0},  // 2036-2040
    {0x56D0, 0x0}, {0x4AD8, 0x2}, {0x49B0, 0x0}, {0xA4B8, 0x7}, {0xA4B0, 0x0},  // 2041-2045
    {0xAA50, 0x0}, {0xB528, 0x5}, {0x6D20, 0x0}, {0xADA0, 0x0},                 // 2046-2049
}};
static_assert(kLunarYears.size() == kLastLunarYear - kFirstLunarYear + 1);

// Rejects a leap month above 12 and any set bit below the last month in use, bits that MonthLength
// never reads.
constexpr bool LunarYearRowsWellFormed() {
    for (const LunarYearRow& row : kLunarYears) {
        if (row.leapMonth > 12) return false;
        // Bits below the last month are unused: four without a leap month, three with one.
        const std::uint16_t unused = row.leapMonth == 0 ? 0xF : 0x7;
        if ((row.monthBits & unused) != 0) return false;
    }
    return true;
}
static_assert(LunarYearRowsWellFormed());

constexpr bool InLunarRange(int lunarYear) {
    return lunarYear >= kFirstLunarYear && lunarYear <= kLastLunarYear;
}

// RowOf does not bound the index, so every caller checks InLunarRange first.
constexpr const LunarYearRow& RowOf(int lunarYear) {
    return kLunarYears[lunarYear - kFirstLunarYear];
}

// Length of month `month` (1-12) of `row`; `leap` asks for the leap month, which must exist.
constexpr int MonthLength(const LunarYearRow& row, int month, bool leap) {
    // Example for a year whose leap month is 5: month 5 reads bit 11, the leap month bit 10, and
    // month 6 bit 9 (16 - 6, less one for the leap before it); with no leap month, month 12 reads
    // bit 4.
    int bit = 16 - month;  // [4, 15]
    if (row.leapMonth != 0 && row.leapMonth < month) --bit;
    if (leap) --bit;
    return (row.monthBits >> bit) & 1 ? 30 : 29;
}

// Each month is counted, with the leap month added right after its ordinary namesake.
constexpr int YearLength(const LunarYearRow& row) {
    int days = 0;
    for (int month = 1; month <= 12; ++month) {
        days += MonthLength(row, month, false);
        if (month == row.leapMonth) days += MonthLength(row, month, true);
    }
    return days;
}

// Days from the start of the year to the first day of the given month.
constexpr int DaysBeforeLunarMonth(const LunarYearRow& row, int month, bool leap) {
    int days = 0;
    for (int m = 1; m < month; ++m) {
        days += MonthLength(row, m, false);
        if (m == row.leapMonth) days += MonthLength(row, m, true);
    }
    // For a leap month, the ordinary month of the same number comes before it, so its days are
    // added; the loop stops before `month` itself.
    return leap ? days + MonthLength(row, month, false) : days;
}

// The epoch: lunar 1901-01-01 is Gregorian 1901-02-19, the calendar's first day.
constexpr int kEpochDays = DaysFrom1901(kFirstCalendarDay.year, kFirstCalendarDay.month, kFirstCalendarDay.day);
// 49 days: the 31 of January plus 18 of February.
static_assert(kEpochDays == 49);
// The calendar's last day, 2048-12-31, as days since the epoch.
constexpr int kLastDay = DaysFrom1901(kLastCalendarDay.year, kLastCalendarDay.month, kLastCalendarDay.day) - kEpochDays;

// kYearStarts[i]: days from the epoch to the first day of lunar year 1901 + i;
// the extra last entry is the day after lunar 2049 ends.
constexpr std::array<int, kLunarYears.size() + 1> kYearStarts = [] {
    // starts[0] stays 0 because lunar 1901 begins on the epoch; each next entry adds the previous
    // year's length, giving 150 entries.
    std::array<int, kLunarYears.size() + 1> starts{};
    for (std::size_t i = 0; i < kLunarYears.size(); ++i) starts[i + 1] = starts[i] + YearLength(kLunarYears[i]);
    return starts;
}();

// Moves a year start onto the 1901-01-01 count so it can be compared with DaysFrom1901 in the
// asserts below.
constexpr int NewYearOf(int lunarYear) {
    return kYearStarts[lunarYear - kFirstLunarYear] + kEpochDays;
}
// A wrong bit or leap month in any row shifts every later start, so these known new-year days
// catch it at compile time.
static_assert(NewYearOf(1984) == DaysFrom1901(1984, 2, 2));
static_assert(NewYearOf(2000) == DaysFrom1901(2000, 2, 5));
static_assert(NewYearOf(2014) == DaysFrom1901(2014, 1, 31));
static_assert(NewYearOf(2020) == DaysFrom1901(2020, 1, 25));
static_assert(NewYearOf(2023) == DaysFrom1901(2023, 1, 22));
static_assert(NewYearOf(2033) == DaysFrom1901(2033, 1, 31));
static_assert(NewYearOf(2048) == DaysFrom1901(2048, 2, 14));
static_assert(NewYearOf(2049) == DaysFrom1901(2049, 2, 2));

// 1901-01-01 as a DateTime day number (days since 1899-12-30).
constexpr int kDateTime1901 = static_cast<int>(DayNumber(1901, 1, 1));
static_assert(kDateTime1901 == 367);

}  // namespace

// A non-constexpr wrapper over the helper; the day pillar in sexagenary.cpp counts from it.
int DaysSince1901(int year, int month, int day) {
    return DaysFrom1901(year, month, day);
}

std::optional<LunarDate> SolarToLunar(DateTime date) {
    // Example: Gregorian 1901-02-19 is DateTime day 416 (367 + 49), giving 0, which becomes lunar
    // 1901-01-01.
    const double dayNumber = DateOf(date) - kDateTime1901 - kEpochDays;
    // Written as a negation, so a NaN fails both tests and returns nullopt.
    if (!(dayNumber >= 0 && dayNumber <= kLastDay)) return std::nullopt;
    const int n = static_cast<int>(dayNumber);  // [0, kLastDay]

    // Lunar years average 365.24 days; the estimate is at most one year off.
    int index = n * 100 / 36524;  // [0, 148]
    while (kYearStarts[index] > n) --index;
    while (kYearStarts[index + 1] <= n) ++index;
    // After the two loops kYearStarts[index] <= n < kYearStarts[index + 1], so index is the lunar
    // year holding n.
    const LunarYearRow& row = kLunarYears[index];

    int rest = n - kYearStarts[index];  // [0, 384]
    int month = 1;
    bool leap = false;
    // Ends because rest is below the year's length; each ordinary month is tried before the leap
    // month that follows it.
    for (;; ++month) {
        const int length = MonthLength(row, month, false);
        if (rest < length) break;
        rest -= length;
        if (month == row.leapMonth) {
            const int leapLength = MonthLength(row, month, true);
            if (rest < leapLength) {
                leap = true;
                break;
            }
            rest -= leapLength;
        }
    }
    // rest counts from 0, so the month's day is rest + 1.
    return LunarDate{kFirstLunarYear + index, month, rest + 1, leap};
}

std::optional<CivilDay> LunarToSolar(const LunarDate& date) {
    if (!InLunarRange(date.year) || date.month < 1 || date.month > 12) return std::nullopt;
    const LunarYearRow& row = RowOf(date.year);
    // A leap month asked of a month that is not doubled means the ordinary month.
    const bool leap = date.leap && row.leapMonth == date.month;
    // The day is checked against the month actually used, so day 30 of a 29-day month gives
    // nullopt.
    if (date.day < 1 || date.day > MonthLength(row, date.month, leap)) return std::nullopt;
    const int n = kYearStarts[date.year - kFirstLunarYear] + DaysBeforeLunarMonth(row, date.month, leap) + date.day - 1;
    // Needed at the table's end: the last weeks of lunar 2048 and all of lunar 2049 lie after
    // 2048-12-31.
    if (n > kLastDay) return std::nullopt;
    // Example: lunar 1901-01-01 gives n 0 and DateTime day 416, Gregorian 1901-02-19.
    const DateTimeParts parts = SplitDateTime(kDateTime1901 + kEpochDays + n);
    return CivilDay{parts.year, parts.month, parts.day};
}

int LunarMonthDays(int lunarYear, int lunarMonth, bool isLeapMonth) {
    if (!InLunarRange(lunarYear) || lunarMonth < 1 || lunarMonth > 12) return 0;
    const LunarYearRow& row = RowOf(lunarYear);
    // Unlike LunarToSolar, asking for a leap month the year lacks gives 0 instead of the ordinary
    // month.
    if (isLeapMonth && row.leapMonth != lunarMonth) return 0;
    return MonthLength(row, lunarMonth, isLeapMonth);
}

int LunarYearDays(int lunarYear) {
    if (!InLunarRange(lunarYear)) return 0;
    const int index = lunarYear - kFirstLunarYear;
    // For kLastLunarYear this reads the extra end entry of kYearStarts.
    return kYearStarts[index + 1] - kYearStarts[index];
}

int LeapMonthOf(int lunarYear) {
    if (!InLunarRange(lunarYear)) return -1;
    return RowOf(lunarYear).leapMonth;
}

std::string LunarMonthName(int lunarMonth, bool isLeapMonth) {
    constexpr std::string_view kMonthDigits = "正二三四五六七八九十";
    if (lunarMonth < 1) return {};
    std::string name = isLeapMonth ? "闰" : "";
    if (lunarMonth <= 10) {
        // Months 1-10 take entry lunarMonth - 1 of the digit string: 1 gives 正月, and 4 with the
        // leap flag gives 闰四月.
        name += CharAt(kMonthDigits, lunarMonth - 1);
        name += "月";
    } else {
        // Only 11 becomes 冬月; 12 and every larger number become 腊月.
        name += lunarMonth == 11 ? "冬月" : "腊月";
    }
    return name;
}

std::string LunarDayName(int lunarDay) {
    constexpr std::string_view kDayPrefixes = "初十廿三";
    constexpr std::string_view kDayDigits = "一二三四五六七八九十";
    if (lunarDay < 1 || lunarDay > 30) return {};
    if (lunarDay == 20) return "二十";
    if (lunarDay == 30) return "三十";
    // The prefix comes from the tens of day - 1: days 1-10 take 初, 11-19 take 十, 21-29 take 廿. For
    // example, 15 gives prefix index 1 (十) and digit index 4 (五), 十五, while 10 gives 初十.
    std::string name(CharAt(kDayPrefixes, (lunarDay - 1) / 10));
    name += CharAt(kDayDigits, (lunarDay - 1) % 10);
    return name;
}

}  // namespace lumeo
