#pragma once
// The plain rules of the weather display: how the provider's two pages are
// read (the markers, the city, the day or night section, the picture address,
// the markup and the lines), when the day section applies and when the next
// run is due. Texts are UTF-8; "<" and ">" never occur inside a multi-byte
// character, so cutting and comparing bytes is cutting and comparing characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_time.h"

namespace lumeo {

// Markers searched in the provider's pages, in the order they are listed.
inline constexpr std::string_view kCityBlockMarker = "<div class=\"tab_hd clearfix\"";
inline constexpr std::string_view kBlockEndMarker = "</div>";
inline constexpr std::string_view kCityStartMarker = "<h3";
inline constexpr std::string_view kCityEndMarker = "<span";
inline constexpr std::string_view kDaySectionMarker = "<div class=\"day\"";
inline constexpr std::string_view kNightSectionMarker = "<div class=\"night\">";
inline constexpr std::string_view kNightEndMarker = "<ul class=\"m_right\">";

// The provider's two pages, below its server address.
inline constexpr std::string_view kCityPagePath = "/iframe_weather.php?type=w";
inline constexpr std::string_view kForecastPagePath = "/search.php?city=";  // the city, then kForecastPageTail
inline constexpr std::string_view kForecastPageTail = "&dpc=1";

// Periods after a run: offline, city not found, page without the expected content.
inline constexpr int kWeatherOfflineRetryMs = 30000;
inline constexpr int kCityRetryMs = 10000;
inline constexpr int kPageRetryMs = 3000;

// Where the failure picture stands (y is always 50).
inline constexpr int kFailureY = 50;
inline constexpr int kFailureLeftX = 150;
inline constexpr int kFailureRightX = 200;

// Daytime is 07:00 to 17:59.
bool IsDaytime(int hour);

// The city of the city page: the text of its city block between "<h3" plus
// one character and "<span", with every " 今天" removed. Empty when a marker is
// missing or the city is empty.
std::string CityOfCityPage(std::string_view page);

// The day section (from the day marker up to the night marker) or the night
// section (from the night marker up to the end-of-night marker).
struct SectionCut {
    std::string_view section;  // empty when a marker is missing
    int failureX = 0;          // where the failure picture stands when a marker is missing
};
SectionCut CutSection(std::string_view page, bool daytime);

// The first web address of the section: "http://" followed by letters, digits,
// "_", "|", ".", "/", and also ":", "-", "~", "%" so that a port or a host name
// with a hyphen stays part of it. Empty when there is none.
std::string_view PictureAddress(std::string_view section);

// Removes the markup tag by tag: takes the text from the first "<" to the
// next ">", removes every occurrence of it, and goes on until no "<" is left.
// Nothing when the first "<" has no ">" after it (an unterminated tag).
// Runs in about linear time; a text whose tags hold further "<" in a pattern
// that would cost more is given up on (nothing) as well.
std::optional<std::string> StripMarkup(std::string_view section);

// Every "\r\n" becomes "|", then every "||" is removed, then every "|" becomes
// "\r\n": a single line break stays, two in a row vanish, three become one.
std::string TidyLines(std::string_view text);

// What a forecast page says for the day or the night.
struct ForecastReading {
    int failureX = 0;                  // > 0: the page lacks a marker or a picture address
    std::string pictureAddress;        // set when failureX is 0
    std::optional<std::string> lines;  // the stripped and tidied section; nothing for an unterminated tag
};
ForecastReading ReadForecastPage(std::string_view page, bool daytime);

// The period in milliseconds from `now` to the next run after a good one:
// 18:00:01 today when the run read the day section; otherwise 07:00:01 of the
// next calendar day (also between 00:00 and 06:59). `daytime` is the one the
// run read its section by, so a run that crosses 18:00 still runs again for
// the night; when that moment has already passed, the next run is due after
// kShortestNextRunMs.
inline constexpr std::int64_t kShortestNextRunMs = 1000;
std::int64_t NextRunPeriodMs(DateTime now, bool daytime);

}  // namespace lumeo
