#pragma once
// The tables of the public forecast source: a WMO weather code as a Chinese
// description and as a freedesktop icon name, and a wind as its Beaufort
// level and compass direction. Texts are UTF-8.

#include <string>
#include <string_view>

namespace lumeo {

// The description of a WMO weather code ("晴", "小雨" ...); "未知" for a code
// the table does not list.
std::string_view WeatherDescription(int code);

// The freedesktop icon name of a WMO weather code, by day or by night
// ("weather-clear" / "weather-clear-night" ...); "weather-severe-alert" for a
// code the table does not list.
std::string_view WeatherIconName(int code, bool daytime);

// The Beaufort level (0 to 12) of a wind speed in km/h: how many of the
// level thresholds the speed reaches.
int WindLevel(double kmh);

// The compass direction a wind comes from, as one of the eight names 北,
// 东北, 东 ... 西北, for a direction in degrees (any finite value).
std::string_view WindDirection(double degrees);

// "微风" for levels 0 to 2, otherwise "{direction}风 {level}级".
std::string WindText(double kmh, double degrees);

}  // namespace lumeo
