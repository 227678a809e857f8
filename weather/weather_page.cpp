/*
 * Reads the provider's pages by plain byte searches: the city, and through ReadForecastPage the
 * day or night section, its picture address and its tag-free tidied text. Missing pieces give
 * empty text or a nonzero failure x.
 */
#include "weather/weather_page.h"

#include <algorithm>
#include <cmath>

#include "calendar/text.h"
#include "weather/markup_stripper.h"

namespace lumeo {
namespace {

constexpr std::string_view kAddressStart = "http://";
constexpr std::string_view kTodaySuffix = " 今天";

// Plain ASCII ranges, independent of locale: any byte of a multi-byte UTF-8 character ends the
// address.
bool IsAddressCharacter(char c) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return word || c == '|' || c == '.' || c == '/' || c == ':' || c == '-' || c == '~' || c == '%';
}

}  // namespace

bool IsDaytime(int hour) {
    return hour >= 7 && hour < 18;
}

std::string CityOfCityPage(std::string_view page) {
    const std::size_t block = page.find(kCityBlockMarker);
    if (block == std::string_view::npos) return {};
    // Each marker is searched after the one before, so an earlier "<span" is never taken for the
    // end.
    const std::size_t blockEnd = page.find(kBlockEndMarker, block);
    if (blockEnd == std::string_view::npos) return {};
    const std::string_view piece = page.substr(block, blockEnd - block);
    const std::size_t start = piece.find(kCityStartMarker);
    if (start == std::string_view::npos) return {};
    const std::size_t end = piece.find(kCityEndMarker, start);
    if (end == std::string_view::npos) return {};
    // The city follows the marker and the one character after it (the ">" of the tag).
    const std::size_t afterMarker = start + kCityStartMarker.size();
    const std::size_t first = afterMarker + CharAt(piece.substr(afterMarker), 0).size();
    // For "<h3><span" the first character of the city is the end itself, and the city is empty.
    if (first >= end) return {};
    return ReplaceAll(std::string(piece.substr(first, end - first)), kTodaySuffix, "");
}

SectionCut CutSection(std::string_view page, bool daytime) {
    const std::string_view first = daytime ? kDaySectionMarker : kNightSectionMarker;
    const std::string_view last = daytime ? kNightSectionMarker : kNightEndMarker;
    const std::size_t from = page.find(first);
    if (from == std::string_view::npos) return {{}, kFailureRightX};
    const std::size_t to = page.find(last, from);
    if (to == std::string_view::npos) return {{}, daytime ? kFailureLeftX : kFailureRightX};
    return {page.substr(from, to - from), 0};
}

std::string_view PictureAddress(std::string_view section) {
    const std::size_t from = section.find(kAddressStart);
    if (from == std::string_view::npos) return {};
    std::size_t to = from + kAddressStart.size();
    while (to < section.size() && IsAddressCharacter(section[to])) ++to;
    return section.substr(from, to - from);
}

std::optional<std::string> StripMarkup(std::string_view section) {
    // When no tag holds a second "<", every tag stays whole until its own
    // round removes it: the result is the text without its tags, and a last
    // "<" without a ">" after it is the unterminated tag the loop stops at.
    std::string stripped;
    stripped.reserve(section.size());
    std::size_t from = 0;
    // Example: "a<b>c<d>e" appends a, c and e and returns "ace".
    for (std::size_t open = section.find('<'); open != std::string_view::npos; open = section.find('<', from)) {
        const std::size_t close = section.find('>', open);
        if (close == std::string_view::npos) return std::nullopt;
        // A "<" inside the tag hands the whole section to StripNestedMarkup.
        if (section.find('<', open + 1) < close) return StripNestedMarkup(section);
        stripped.append(section.substr(from, open - from));
        from = close + 1;
    }
    stripped.append(section.substr(from));
    return stripped;
}

std::string TidyLines(std::string_view text) {
    // Any "|" already in the text also becomes "\r\n"; a lone "\n" is left as it is.
    return ReplaceAll(ReplaceAll(ReplaceAll(std::string(text), "\r\n", "|"), "||", ""), "|", "\r\n");
}

ForecastReading ReadForecastPage(std::string_view page, bool daytime) {
    const SectionCut cut = CutSection(page, daytime);
    if (cut.failureX != 0) return {cut.failureX, {}, {}};
    const std::string_view address = PictureAddress(cut.section);
    if (address.empty()) return {daytime ? kFailureLeftX : kFailureRightX, {}, {}};
    ForecastReading reading{0, std::string(address), StripMarkup(cut.section)};
    // Lines stay nothing for an unterminated tag, and TidyLines is skipped.
    if (reading.lines) reading.lines = TidyLines(*reading.lines);
    return reading;
}

std::int64_t NextRunPeriodMs(DateTime now, bool daytime) {
    const DateTimeParts parts = SplitDateTime(now);
    const DateTime next = daytime ? MakeDateTime(parts.year, parts.month, parts.day, 18, 0, 1)
                                  : MakeDateTime(parts.year, parts.month, parts.day + 1, 7, 0, 1);
    // The difference counts days: at 17:00 by day it is 3601 seconds, 3,601,000 ms; a day run
    // finishing after 18:00:01 goes negative and is raised to 1000.
    return std::max<std::int64_t>(std::llround((next - now) * 86400.0) * 1000, kShortestNextRunMs);
}

}  // namespace lumeo
