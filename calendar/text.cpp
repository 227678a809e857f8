#include "calendar/text.h"

namespace lumeo {
namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte counts as one character
}

}  // namespace

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(static_cast<unsigned char>(text[i]))) ++count;
    return count;
}

std::string_view CharAt(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    for (; i < text.size() && index > 0; --index) i += SequenceLength(static_cast<unsigned char>(text[i]));
    if (i >= text.size()) return {};
    return text.substr(i, SequenceLength(static_cast<unsigned char>(text[i])));
}

int CharIndexIn(std::string_view chars, std::string_view ch) {
    int position = 0;
    for (std::size_t i = 0; i < chars.size(); ++position) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(chars[i]));
        if (chars.substr(i, length) == ch) return position;
        i += length;
    }
    return -1;
}

std::size_t DecodeUtf8Char(std::string_view text, char32_t& point) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    std::size_t length = 0;  // [2, 4]
    char32_t decoded = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, decoded = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, decoded = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, decoded = lead & 0x07;
    } else {
        return 0;
    }
    if (length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return 0;
        decoded = (decoded << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && decoded < 0x800) || (length == 4 && decoded < 0x10000);
    if (overlong || decoded > 0x10FFFF || (decoded >= 0xD800 && decoded <= 0xDFFF)) return 0;
    point = decoded;
    return length;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    std::size_t at = text.find(from);
    if (at == std::string::npos) return text;
    // Built afresh rather than replaced in place, so that many occurrences in a
    // long text cost one pass instead of one shift of the rest per occurrence.
    std::string result;
    result.reserve(text.size());
    std::size_t done = 0;
    for (; at != std::string::npos; at = text.find(from, done)) {
        result.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    result.append(text, done, std::string::npos);
    return result;
}

}  // namespace lumeo
