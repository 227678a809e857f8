#pragma once
// The plain rules of the notes: the spaces a posted note drops and the
// yyyyMMddHHmmss stamps of its rows.

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_time.h"

namespace lumeo {

// `text` (UTF-8) without any half-width (U+0020) or full-width (U+3000) space,
// wherever they stand; line breaks and tabs stay.
std::string RemoveSpaces(std::string_view text);

// True when `text` holds nothing once its spaces are removed.
bool IsBlankNote(std::string_view text);

// The 14-digit local stamp yyyyMMddHHmmss of `moment`, each field below 10 with its leading "0".
std::string TimeStamp(DateTime moment);

// The stamp as the number that bqtime and bqstatime hold.
std::int64_t TimeStampNumber(DateTime moment);

}  // namespace lumeo
