#include "notes/note_text.h"

#include <cstdio>

namespace lumeo {
namespace {

constexpr std::string_view kFullWidthSpace = "\xE3\x80\x80";  // U+3000 in UTF-8
constexpr std::string_view kOneByteBlanks = " \t\r\n";

// The length of the blank that `text` starts with (0 for none).
std::size_t LeadingBlank(std::string_view text) {
    if (text.starts_with(kFullWidthSpace)) return kFullWidthSpace.size();
    return !text.empty() && kOneByteBlanks.find(text.front()) != std::string_view::npos ? 1 : 0;
}

// The length of the blank that `text` ends with (0 for none).
std::size_t TrailingBlank(std::string_view text) {
    if (text.ends_with(kFullWidthSpace)) return kFullWidthSpace.size();
    return !text.empty() && kOneByteBlanks.find(text.back()) != std::string_view::npos ? 1 : 0;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
    while (const std::size_t blank = LeadingBlank(text)) text.remove_prefix(blank);
    while (const std::size_t blank = TrailingBlank(text)) text.remove_suffix(blank);
    return std::string(text);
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
