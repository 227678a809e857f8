#pragma once
// Straightforward step-by-step versions of the lunar conversions, kept only to
// check the table-driven code over the whole range.

#include "calendar/date_time.h"

namespace lumeo::reference {

struct LunarResult {
    bool ok = false;
    int year = 0;
    int month = 0;
    int day = 0;
    bool leap = false;
};

struct SolarResult {
    bool ok = false;
    int year = 0;
    int month = 0;
    int day = 0;
};

// Walks the lunar years and months from the epoch one at a time.
LunarResult SolarToLunar(int year, int month, int day);
// Searches day by day from the Gregorian date with the same numbers.
SolarResult LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool isLeapMonth);

}  // namespace lumeo::reference
