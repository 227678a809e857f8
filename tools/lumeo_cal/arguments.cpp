/*
 * Reads date arguments by fixed positions. Each format first checks its length and separators. A
 * lambda then reads digit runs at fixed offsets, and Moment builds a DateTime only if the day fits
 * its month and the time of day is in range.
 */
#include "tools/lumeo_cal/arguments.h"

namespace lumeo::cal {
namespace {

// The unsigned decimal number written with exactly `digits` digits at `at`.
std::optional<int> Number(std::string_view text, std::size_t at, std::size_t digits) {
    // A run past the end or any non-digit fails, so signs and blanks are refused.
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (const char c : text.substr(at, digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The moment of the fields read by `field` (index 0-5: year .. second), when
// they name a real day and time of day.
template <typename Field>
std::optional<DateTime> Moment(Field field, bool withTime) {
    const auto year = field(0), month = field(1), day = field(2);
    if (!year || !month || !day || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    if (!withTime) return MakeDateTime(*year, *month, *day);
    const auto hour = field(3), minute = field(4), second = field(5);
    // Number never yields a negative value, so only the upper bounds need checking.
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return MakeDateTime(*year, *month, *day, *hour, *minute, *second);
}

std::optional<DateTime> ParseParts(std::string_view text, bool withTime) {
    // The length is checked first, so the separator indexes below are always in bounds.
    if (text.size() != (withTime ? 19u : 10u) || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (withTime && (text[10] != ' ' || text[13] != ':' || text[16] != ':')) return std::nullopt;
    constexpr std::size_t kAt[] = {0, 5, 8, 11, 14, 17};
    return Moment([&](int i) { return Number(text, kAt[i], i == 0 ? 4 : 2); }, withTime);
}

}  // namespace

std::optional<DateTime> ParseDate(std::string_view text) {
    return ParseParts(text, false);
}

std::optional<DateTime> ParseMoment(std::string_view text) {
    return ParseParts(text, true);
}

std::optional<DateTime> ParseUtcStamp(std::string_view text) {
    if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z') return std::nullopt;
    // For "20240131T235959Z" the offsets pick 2024, 01, 31, 23, 59 and 59.
    constexpr std::size_t kAt[] = {0, 4, 6, 9, 11, 13};
    return Moment([&](int i) { return Number(text, kAt[i], i == 0 ? 4 : 2); }, true);
}

std::optional<int> ParseYear(std::string_view text) {
    // Takes one to four digits, so "0042" gives 42 and "0" gives 0; longer text fails before
    // Number runs.
    if (text.empty() || text.size() > 4) return std::nullopt;
    return Number(text, 0, text.size());
}

}  // namespace lumeo::cal
