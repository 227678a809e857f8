#include "almanac/stem_branch_numbers.h"

#include <algorithm>

#include "calendar/sexagenary.h"

namespace lumeo {
namespace {

// 1-based position of `text` in `names` (whole-text equality), or 0.
template <typename Names>
int PositionIn(const Names& names, std::string_view text) {
    const auto it = std::find(names.begin(), names.end(), text);
    return it == names.end() ? 0 : static_cast<int>(it - names.begin()) + 1;
}

}  // namespace

int StemNumber(std::string_view stem) {
    return PositionIn(kStems, stem);
}

int BranchNumber(std::string_view branch) {
    return PositionIn(kBranches, branch);
}

}  // namespace lumeo
