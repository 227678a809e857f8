#pragma once
// The Sun's apparent geocentric ecliptic longitude of date, from ERFA.

namespace lumeo {

// Longitude in radians, [0, 2π), at the TT moment tt1 + tt2 (a two-part
// Julian date, e.g. 2451545.0 + days since J2000).
double ApparentSolarLongitude(double tt1, double tt2);

}  // namespace lumeo
