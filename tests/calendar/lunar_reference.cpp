/*
 * Reference lunar conversions used by the tests to check the table-driven ones. SolarToLunar
 * counts days from the first lunar new year and subtracts whole lunar years, then months. Each
 * leap month is placed right after its ordinary namesake. LunarToSolar instead steps a Gregorian
 * candidate date back and forth, converting each with the production SolarToLunar, until the lunar
 * date and leap flag match.
 */
#include "tests/calendar/lunar_reference.h"

#include <tuple>

#include "calendar/lunar.h"

namespace lumeo::reference {

LunarResult SolarToLunar(int year, int month, int day) {
    // Dates in 2049 or later, or with a month outside 1-12, give ok = false.
    if (month < 1 || month > 12 || year >= 2049) return {};
    if (std::tuple(year, month, day) < std::tuple(1901, 2, 19)) return {};
    // Day 49 after 1901-01-01 is 1901-02-19, lunar 1901/1/1, so n becomes the zero-based day count
    // within the lunar calendar.
    int n = DaysSince1901(year, month, day) - 49;
    int lunarYear = 1901;
    while (n >= LunarYearDays(lunarYear)) n -= LunarYearDays(lunarYear++);
    for (int lunarMonth = 1;; ++lunarMonth) {
        const int length = LunarMonthDays(lunarYear, lunarMonth, false);
        if (n < length) return {true, lunarYear, lunarMonth, n + 1, false};
        n -= length;
        // A leap month follows the ordinary month of the same number, so its days are tried only
        // after the ordinary month is used up.
        if (LeapMonthOf(lunarYear) == lunarMonth) {
            const int leapLength = LunarMonthDays(lunarYear, lunarMonth, true);
            if (n < leapLength) return {true, lunarYear, lunarMonth, n + 1, true};
            n -= leapLength;
        }
    }
}

namespace {

// A Gregorian date moved one day at a time. Forward and Back carry over month and year ends using
// DaysInMonth.
struct Candidate {
    int year;
    int month;
    int day;

    void Forward() {
        if (day >= DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) month = 1, ++year;
        } else {
            ++day;
        }
    }
    void Back() {
        if (day <= 1) {
            if (--month < 1) month = 12, --year;
            day = DaysInMonth(year, month);
        } else {
            --day;
        }
    }
};

}  // namespace

SolarResult LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeapMonth) {
    if (lunarYear < 1901 || lunarYear > 2049 || lunarMonth < 1 || lunarMonth > 12) return {};
    // A leap flag on a year whose leap month is a different one is dropped, so the ordinary month
    // is searched.
    if (isLeapMonth && LeapMonthOf(lunarYear) != lunarMonth) isLeapMonth = false;
    Candidate candidate{lunarYear, lunarMonth, lunarDay};
    for (int comparison = 0; comparison < 100; ++comparison) {
        // The production conversion is checked against the walk above separately;
        // using it here keeps the search fast.
        const LunarDate lunar =
            lumeo::SolarToLunar(MakeDateTime(candidate.year, candidate.month, candidate.day)).value_or(LunarDate{});
        const bool leap = lunar.leap;
        const auto found = std::tuple(lunar.year, lunar.month, lunar.day);
        const auto target = std::tuple(lunarYear, lunarMonth, lunarDay);
        // Tuple comparison orders by year, month and day but ignores the leap flag, so each step
        // moves one day toward the target.
        if (found > target) {
            candidate.Back();
        } else if (found < target) {
            candidate.Forward();
        } else if (leap == isLeapMonth) {
            const DateTimeParts parts = SplitDateTime(MakeDateTime(candidate.year, candidate.month, candidate.day));
            return {true, parts.year, parts.month, parts.day};
        } else {
            // The numbers match but the month kind does not. Since the leap month follows its
            // ordinary one, a 31-day jump moves into the other month, from where single steps
            // finish the search.
            for (int step = 0; step < 31; ++step) leap ? candidate.Back() : candidate.Forward();
        }
    }
    // After 100 comparisons without a match, the date is treated as not existing, for example day
    // 30 of a 29-day month.
    return {};
}

}  // namespace lumeo::reference
