/*
 * Maps WMO weather codes to Chinese descriptions and icon names by linear search of constant
 * tables, and turns a wind speed and direction into a Beaufort level, a compass name and a
 * one-line wind text. Compile-time checks guard the tables: description codes strictly ascending,
 * icon ranges never inverted, thresholds sorted. WindText builds on WindLevel and WindDirection.
 */
#include "weather/forecast_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumeo {
namespace {

struct CodeDescription {
    int code;
    std::string_view text;
};

// WMO weather codes as the forecast source reports them, mildest first.
constexpr std::array<CodeDescription, 28> kDescriptions = {{
    {0, "晴"},
    {1, "晴间多云"},
    {2, "多云"},
    {3, "阴"},
    {45, "雾"},
    {48, "雾凇"},
    {51, "毛毛雨"},
    {53, "毛毛雨"},
    {55, "毛毛雨"},
    {56, "冻毛毛雨"},
    {57, "冻毛毛雨"},
    {61, "小雨"},
    {63, "中雨"},
    {65, "大雨"},
    {66, "冻雨"},
    {67, "冻雨"},
    {71, "小雪"},
    {73, "中雪"},
    {75, "大雪"},
    {77, "雪粒"},
    {80, "小阵雨"},
    {81, "阵雨"},
    {82, "强阵雨"},
    {85, "小阵雪"},
    {86, "阵雪"},
    {95, "雷阵雨"},
    {96, "雷阵雨伴有冰雹"},
    {99, "雷阵雨伴有冰雹"},
}};
constexpr std::string_view kUnknownDescription = "未知";

struct CodeIcon {
    int first;  // the codes first..last, both included
    int last;
    std::string_view day;
    std::string_view night;
};

// Rows are searched first match in table order, and the listed ranges do not overlap. A code
// inside a range but missing from kDescriptions, such as 52, still gets that range's icon while
// its description is 未知.
constexpr std::array<CodeIcon, 13> kIcons = {{
    {0, 1, "weather-clear", "weather-clear-night"},
    {2, 2, "weather-few-clouds", "weather-few-clouds-night"},
    {3, 3, "weather-overcast", "weather-overcast"},
    {45, 45, "weather-fog", "weather-fog"},
    {48, 48, "weather-fog", "weather-fog"},
    {51, 57, "weather-showers-scattered", "weather-showers-scattered"},
    {61, 61, "weather-showers-scattered", "weather-showers-scattered"},
    {80, 80, "weather-showers-scattered", "weather-showers-scattered"},
    {63, 67, "weather-showers", "weather-showers"},
    {81, 82, "weather-showers", "weather-showers"},
    {71, 77, "weather-snow", "weather-snow"},
    {85, 86, "weather-snow", "weather-snow"},
    {95, 99, "weather-storm", "weather-storm"},
}};
constexpr std::string_view kUnknownIcon = "weather-severe-alert";

// The lowest speed in km/h of Beaufort levels 1 to 12.
constexpr std::array<double, 12> kLevelThresholds = {1, 6, 12, 20, 29, 39, 50, 62, 75, 89, 103, 118};
// Levels up to this one read as a light breeze.
constexpr int kLightBreezeLevel = 2;

// The eight directions a wind comes from, clockwise from north, 45° apart.
constexpr std::array<std::string_view, 8> kDirections = {"北", "东北", "东", "东南", "南", "西南", "西", "西北"};

// True only when the codes rise strictly, so each code has exactly one row for the find in
// WeatherDescription.
constexpr bool Ascending(const auto& rows) {
    return std::ranges::is_sorted(rows, {}, &CodeDescription::code) &&
           std::ranges::adjacent_find(rows, {}, &CodeDescription::code) == rows.end();
}
static_assert(Ascending(kDescriptions));
// Guards against a swapped range, which no code could ever match.
static_assert(std::ranges::all_of(kIcons, [](const CodeIcon& row) { return row.first <= row.last; }));
static_assert(std::ranges::is_sorted(kLevelThresholds));

}  // namespace

std::string_view WeatherDescription(int code) {
    const auto row = std::ranges::find(kDescriptions, code, &CodeDescription::code);
    return row == kDescriptions.end() ? kUnknownDescription : row->text;
}

std::string_view WeatherIconName(int code, bool daytime) {
    const auto row =
        std::ranges::find_if(kIcons, [code](const CodeIcon& r) { return code >= r.first && code <= r.last; });
    if (row == kIcons.end()) return kUnknownIcon;
    return daytime ? row->day : row->night;
}

// The thresholds are sorted, so the count of those reached is the level. For example, 25 km/h
// reaches 1, 6, 12 and 20, giving level 4. A negative or NaN speed reaches none and gives 0.
int WindLevel(double kmh) {
    return static_cast<int>(std::ranges::count_if(kLevelThresholds, [kmh](double low) { return kmh >= low; }));
}

std::string_view WindDirection(double degrees) {
    double bearing = std::fmod(degrees, 360.0);  // (-360, 360)
    if (bearing < 0) bearing += 360.0;           // [0, 360)
    // Adding 22.5 centres each 45° sector on its direction. For example, 350° gives floor(372.5 /
    // 45) = 8, which wraps to 0 (北), and -90° becomes 270° and gives 6 (西). The modulo also covers
    // a tiny negative input that rounds up to exactly 360.
    const auto sector = static_cast<std::size_t>(std::floor((bearing + 22.5) / 45.0)) % kDirections.size();
    return kDirections[sector];
}

std::string WindText(double kmh, double degrees) {
    const int level = WindLevel(kmh);
    // Direction is dropped for calm winds. For example, 15 km/h from 180° is level 3 and reads "南风
    // 3级".
    if (level <= kLightBreezeLevel) return "微风";
    return std::string(WindDirection(degrees)) + "风 " + std::to_string(level) + "级";
}

}  // namespace lumeo
