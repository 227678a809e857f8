#pragma once
// The one rule for the weather city wherever it is stored or read back: typed
// in the settings window, detected by the weather job, or found in the store.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumeo {

inline constexpr std::size_t kWeatherCityLimit = 30;  // characters, the column's TEXT(30)

// `city` without control characters (C0, DEL, C1, and the line and paragraph
// separators U+2028 and U+2029) and without malformed UTF-8 bytes, cut to its
// first kWeatherCityLimit characters.
std::string StorableWeatherCity(std::string_view city);

}  // namespace lumeo
