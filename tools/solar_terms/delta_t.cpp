#include "tools/solar_terms/delta_t.h"

#include <array>

namespace lumeo {
namespace {

// One polynomial piece: ΔT = c0 + c1 t + ... + c5 t^5 with t = year - origin,
// for from <= year < to. Coefficients as published (t^n/k written as 1.0 / k).
struct DeltaTPiece {
    double from;
    double to;
    double origin;
    std::array<double, 6> c;
};

constexpr std::array<DeltaTPiece, 7> kDeltaTPieces = {{
    {1860, 1900, 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174}},
    {1900, 1920, 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0}},
    {1920, 1941, 1920, {21.20, 0.84493, -0.076100, 0.0020936, 0, 0}},
    {1941, 1961, 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547, 0, 0}},
    {1961, 1986, 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718, 0, 0}},
    {1986, 2005, 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}},
    {2005, 2050, 2000, {62.92, 0.32217, 0.005589, 0, 0, 0}},
}};

constexpr bool PiecesAreContiguous() {
    for (std::size_t i = 1; i < kDeltaTPieces.size(); ++i) {
        if (kDeltaTPieces[i].from != kDeltaTPieces[i - 1].to) return false;
    }
    return true;
}
static_assert(PiecesAreContiguous(), "the pieces must cover their span without gaps");

// Years from 2050 on: the published parabola joined to the long-term trend.
double DeltaTAfter2050(double year) {
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

}  // namespace

double DeltaTSeconds(double year) {
    for (const DeltaTPiece& piece : kDeltaTPieces) {
        if (year < piece.to) {
            const double t = year - piece.origin;
            double value = 0;
            for (auto c = piece.c.rbegin(); c != piece.c.rend(); ++c) value = value * t + *c;
            return value;
        }
    }
    return DeltaTAfter2050(year);
}

}  // namespace lumeo
