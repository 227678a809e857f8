#pragma once
// Stem and branch characters as their numbers in cycle order, for the
// indicator lookups that take pillar characters.

#include <string_view>

namespace lumeo {

int StemNumber(std::string_view stem);      // 1 = 甲 .. 10 = 癸; 0 for any other text
int BranchNumber(std::string_view branch);  // 1 = 子 .. 12 = 亥; 0 for any other text

}  // namespace lumeo
