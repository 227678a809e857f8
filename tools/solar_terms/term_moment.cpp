#include "tools/solar_terms/term_moment.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "tools/solar_terms/apparent_sun.h"
#include "tools/solar_terms/delta_t.h"

namespace lumeo {
namespace {

constexpr double kTropicalYearDays = 365.2422;
constexpr double kMarchEquinox2000 = 79.3;  // days after J2000.0, a first guess only
constexpr double kToleranceDays = 1e-8;     // about a millisecond
constexpr int kMaxIterations = 30;
constexpr double kChinaStandardTimeDays = 8.0 / 24;
constexpr double kJ2000Mjd = 51544.5;  // J2000.0 as a modified Julian date
constexpr double kMjdZero = 2400000.5;

// Signed angle from the target to the Sun's longitude at t, in (-π, π].
double LongitudePastTarget(double t, double target) {
    return eraAnpm(ApparentSolarLongitude(ERFA_DJ00, t) - target);
}

}  // namespace

int SlotLongitudeDegrees(int slot) {
    return (270 + 15 * slot) % 360;
}

bool SolveTermMomentTT(int year, int slot, double* daysSinceJ2000) {
    const double target = SlotLongitudeDegrees(slot) * ERFA_DD2R;
    // Start from a mean-motion guess (within about two days), then refine by secant steps.
    const double meanRate = ERFA_D2PI / kTropicalYearDays;  // radians per day
    double t0 = kMarchEquinox2000 + kTropicalYearDays * (year - 2000) + (slot - 6) * kTropicalYearDays / 24;
    double f0 = LongitudePastTarget(t0, target);
    double t1 = t0 - f0 / meanRate;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double f1 = LongitudePastTarget(t1, target);
        if (f1 == 0) {
            *daysSinceJ2000 = t1;
            return true;
        }
        if (f1 == f0) break;
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (std::fabs(t1 - t0) < kToleranceDays) {
            *daysSinceJ2000 = t1;
            return true;
        }
    }
    return false;
}

CivilMoment ChinaStandardTimeOf(double daysSinceJ2000) {
    const double decimalYear = 2000 + daysSinceJ2000 / ERFA_DJY;
    const double ut = daysSinceJ2000 - DeltaTSeconds(decimalYear) / ERFA_DAYSEC;
    const double local = ut + kChinaStandardTimeDays;
    // Whole seconds since MJD 0, so that rounding carries into the date.
    const long long seconds = std::llround((local + kJ2000Mjd) * ERFA_DAYSEC);
    const long long days = seconds / 86400;
    const long long secondOfDay = seconds % 86400;

    CivilMoment moment;
    double fraction = 0;
    eraJd2cal(kMjdZero, static_cast<double>(days), &moment.year, &moment.month, &moment.day, &fraction);
    moment.hour = static_cast<int>(secondOfDay / 3600);
    moment.minute = static_cast<int>(secondOfDay / 60 % 60);
    moment.second = static_cast<int>(secondOfDay % 60);
    return moment;
}

}  // namespace lumeo
