#include "notes/note_text.h"

#include <cstdio>

namespace lumeo {
namespace {

constexpr std::string_view kHalfWidthSpace = " ";
constexpr std::string_view kFullWidthSpace = "\xE3\x80\x80";  // U+3000 in UTF-8

}  // namespace

std::string RemoveSpaces(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with(kHalfWidthSpace)) {
            text.remove_prefix(kHalfWidthSpace.size());
        } else if (text.starts_with(kFullWidthSpace)) {
            text.remove_prefix(kFullWidthSpace.size());
        } else {
            kept.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return kept;
}

bool IsBlankNote(std::string_view text) {
    return RemoveSpaces(text).empty();
}

std::string TimeStamp(DateTime moment) {
    const DateTimeParts parts = SplitDateTime(moment);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d", parts.year, parts.month, parts.day, parts.hour,
                  parts.minute, parts.second);
    return digits;
}

std::int64_t TimeStampNumber(DateTime moment) {
    return std::stoll(TimeStamp(moment));
}

}  // namespace lumeo
