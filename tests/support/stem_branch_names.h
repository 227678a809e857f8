#pragma once
// Stems, branches and pairs written by name in test tables ("甲", "子", "甲子").
// A name that is none of them throws, which fails the test that wrote it.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/stem_branch.h"

namespace lumeo {

inline Stem StemNamed(std::string_view name) {
    const auto it = std::ranges::find(kStems, name);
    if (it == kStems.end()) throw std::invalid_argument("no stem: " + std::string(name));
    return static_cast<Stem>(it - kStems.begin());
}

inline Branch BranchNamed(std::string_view name) {
    const auto it = std::ranges::find(kBranches, name);
    if (it == kBranches.end()) throw std::invalid_argument("no branch: " + std::string(name));
    return static_cast<Branch>(it - kBranches.begin());
}

// Both characters are three UTF-8 bytes.
inline GanZhi GanZhiNamed(std::string_view name) {
    if (name.size() != 6) throw std::invalid_argument("no pair: " + std::string(name));
    const auto pair = GanZhi::Of(StemNamed(name.substr(0, 3)), BranchNamed(name.substr(3)));
    if (!pair) throw std::invalid_argument("no pair: " + std::string(name));
    return *pair;
}

}  // namespace lumeo
