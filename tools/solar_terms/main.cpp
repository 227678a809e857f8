// lumeo-solar-terms: prints the solar-term table source. Regenerate the
// committed table from the repository root with
//   build/tools/solar_terms/lumeo-solar-terms > calendar/solar_term_table.cpp
// (build is your build directory). The program exits with 1 and writes the
// reason to stderr when a term cannot be solved.

#include <iostream>

#include "tools/solar_terms/table_source.h"

int main() {
    return lumeo::WriteSolarTermTableSource(std::cout, std::cerr) ? 0 : 1;
}
