#pragma once
// The moment of a solar term: when the Sun's apparent longitude reaches the
// slot's angle, in China Standard Time (UTC+8), to the nearest second.

namespace lumeo {

struct CivilMoment {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The slot's target longitude in degrees: (270 + 15 * slot) mod 360
// (slot 1 = 小寒 = 285, slot 6 = 春分 = 0, slot 24 = 冬至 = 270).
int SlotLongitudeDegrees(int slot);

// Solves for the TT moment of (year, slot), slot 1-24, as days since J2000.0
// (JD 2451545.0 TT). False when the iteration does not converge.
bool SolveTermMomentTT(int year, int slot, double* daysSinceJ2000);

// A TT moment (days since J2000.0) as UTC+8 civil time rounded to the second.
CivilMoment ChinaStandardTimeOf(double daysSinceJ2000);

}  // namespace lumeo
