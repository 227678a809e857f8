#pragma once
// Writes calendar/solar_term_table.cpp: the solar-term moments of 1880-2079
// as the C++ definition of lumeo::kSolarTermTable.

#include <ostream>

namespace lumeo {

inline constexpr int kFirstTableYear = 1880;
inline constexpr int kLastTableYear = 2079;

// False (with a message on `errors`) when a term cannot be solved or lands
// outside its year; the output is then incomplete.
bool WriteSolarTermTableSource(std::ostream& out, std::ostream& errors);

}  // namespace lumeo
