#pragma once
// ΔT = TT - UT in seconds, from the Espenak-Meeus polynomial expressions
// ("Polynomial Expressions for Delta T", NASA eclipse web site, 2006). They
// were chosen because they are the widely published fit that spans the whole
// table (1880-2079) in one model: observed values up to 2005, the standard
// extrapolation after. Over 1880-2079 the past pieces follow the measured ΔT
// to about a second; the future pieces are an estimate like any other.

namespace lumeo {

// `year` is a decimal year (2014.5 is the middle of 2014); valid for 1860-2150.
double DeltaTSeconds(double year);

}  // namespace lumeo
