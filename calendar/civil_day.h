#pragma once
// A Gregorian calendar day as three numbers, ordered by date.

#include <compare>

namespace lumeo {

struct CivilDay {
    int year = 0;
    int month = 0;  // [1, 12]
    int day = 0;    // [1, 31]
    auto operator<=>(const CivilDay&) const = default;
};

}  // namespace lumeo
