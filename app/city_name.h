#pragma once
// The weather city as the settings window stores it.

#include <string>
#include <string_view>

namespace lumeo {

// `typed` without any "省", then "市", then "县", then without half-width and
// full-width spaces: "安徽省安庆市" becomes "安徽安庆", "安庆市 " becomes "安庆".
std::string CleanCityName(std::string_view typed);

}  // namespace lumeo
