#pragma once
// The plain rules of the notes: the blanks a saved note drops and the
// yyyyMMddHHmmss stamps of its rows.

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_time.h"

namespace lumeo {

// `text` (UTF-8) without the blanks at its ends: half-width (U+0020) and
// full-width (U+3000) spaces, tabs and line breaks. Blanks inside are the
// user's text and stay.
std::string TrimBlanks(std::string_view text);

// The 14-digit local stamp yyyyMMddHHmmss of `moment`, each field below 10 with its leading "0".
std::string TimeStamp(DateTime moment);

// The stamp as the number that bqtime and bqstatime hold.
std::int64_t TimeStampNumber(DateTime moment);

}  // namespace lumeo
