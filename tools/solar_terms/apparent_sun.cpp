#include "tools/solar_terms/apparent_sun.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace lumeo {
namespace {

// Passes that correct for light time after the first (which uses none); a
// second correction already changes the direction by far under a microarcsecond.
constexpr int kLightTimeCorrections = 2;

// The Sun's barycentric position (au) at TT tt1 + tt2. ERFA's Earth ephemeris
// takes TDB; TT stands in for it (they differ by under 2 ms).
void SunBarycentric(double tt1, double tt2, double sun[3]) {
    double earthHelio[2][3];
    double earthBary[2][3];
    eraEpv00(tt1, tt2, earthHelio, earthBary);
    for (int i = 0; i < 3; ++i) sun[i] = earthBary[0][i] - earthHelio[0][i];
}

}  // namespace

double ApparentSolarLongitude(double tt1, double tt2) {
    double earthHelio[2][3];
    double earthBary[2][3];
    eraEpv00(tt1, tt2, earthHelio, earthBary);

    // Geometric direction: the Sun where it was when the light now arriving left it.
    double toSun[3];
    double distance = 0;   // au
    double lightTime = 0;  // days
    for (int pass = 0; pass <= kLightTimeCorrections; ++pass) {
        double sun[3];
        SunBarycentric(tt1, tt2 - lightTime, sun);
        for (int i = 0; i < 3; ++i) toSun[i] = sun[i] - earthBary[0][i];
        distance = eraPm(toSun);
        lightTime = distance * ERFA_AULT / ERFA_DAYSEC;
    }
    double direction[3];
    eraPn(toSun, &distance, direction);

    // Annual aberration from the Earth's barycentric velocity, in units of c.
    double velocity[3];
    for (int i = 0; i < 3; ++i) velocity[i] = earthBary[1][i] * ERFA_AULT / ERFA_DAYSEC;
    const double bm1 = std::sqrt(1 - eraPm(velocity) * eraPm(velocity));
    double apparent[3];
    eraAb(direction, velocity, distance, bm1, apparent);

    // GCRS -> true equator and equinox of date (IAU 2006/2000A bias-precession-
    // nutation), then -> ecliptic of date by the true obliquity. eraPn06a gives
    // in one call what eraNut06a (nutation), eraObl06 (mean obliquity) and
    // eraPnm06a (the matrix) give separately.
    double dpsi = 0;
    double deps = 0;
    double meanObliquity = 0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn06a(tt1, tt2, &dpsi, &deps, &meanObliquity, rb, rp, rbp, rn, rbpn);
    double equatorial[3];
    eraRxp(rbpn, apparent, equatorial);
    double toEcliptic[3][3];
    eraIr(toEcliptic);
    eraRx(meanObliquity + deps, toEcliptic);
    double ecliptic[3];
    eraRxp(toEcliptic, equatorial, ecliptic);

    double longitude = 0;
    double latitude = 0;
    eraC2s(ecliptic, &longitude, &latitude);
    return eraAnp(longitude);
}

}  // namespace lumeo
