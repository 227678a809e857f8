/*
 * Splits each day into a day section from 07:00 to 17:59 and a night section from 18:00 to 06:59,
 * and picks the section a moment falls in. It reduces the complete hours inside that section to
 * one summary: the highest weather code, the daytime maximum or night-time minimum temperature,
 * and the strongest wind with its own direction. The summary is then composed into text lines and
 * an icon name.
 */
#include "weather/forecast_hours.h"

#include <algorithm>
#include <cmath>

#include "weather/forecast_tables.h"

namespace lumeo {
namespace {

// The day section has 11 hours and the night section 13.
constexpr int kDayStartHour = 7;
constexpr int kNightStartHour = 18;
constexpr int kDayHours = kNightStartHour - kDayStartHour;  // 07..17
constexpr int kNightHours = 24 - kDayHours;                 // 18..23, 00..06

bool Complete(const ForecastHour& hour) {
    return hour.weatherCode && hour.temperature && hour.windSpeed && hour.windDirection;
}

}  // namespace

ForecastSection SectionAt(DateTime now) {
    const DateTimeParts at = SplitDateTime(now);
    if (at.hour >= kDayStartHour && at.hour < kNightStartHour)
        return {true, HourNumber(at.year, at.month, at.day, kDayStartHour), kDayHours};
    // Before 07:00 the night began at 18:00 of the day before.
    const int startDay = at.hour < kDayStartHour ? at.day - 1 : at.day;
    return {false, HourNumber(at.year, at.month, startDay, kNightStartHour), kNightHours};
}

std::optional<SectionWeather> SummariseSection(std::span<const ForecastHour> hours, const ForecastSection& section) {
    std::optional<SectionWeather> summary;
    double temperature = 0;
    for (const ForecastHour& hour : hours) {
        // Hours outside the section, or with any value missing, are skipped; when no hour is left
        // the result is empty.
        if (!section.Holds(hour.hour) || !Complete(hour)) continue;
        if (!summary) {
            summary = SectionWeather{section.daytime, *hour.weatherCode, 0, *hour.windSpeed, *hour.windDirection};
            temperature = *hour.temperature;
            continue;
        }
        summary->weatherCode = std::max(summary->weatherCode, *hour.weatherCode);
        temperature =
            section.daytime ? std::max(temperature, *hour.temperature) : std::min(temperature, *hour.temperature);
        // The strict comparison keeps the first hour's direction when two hours share the highest
        // speed.
        if (*hour.windSpeed > summary->windSpeed) {
            summary->windSpeed = *hour.windSpeed;
            summary->windDirection = *hour.windDirection;
        }
    }
    // std::lround rounds halves away from zero; the reader keeps temperatures
    // well inside the range of long.
    if (summary) summary->temperature = static_cast<int>(std::lround(temperature));
    return summary;
}

std::string ForecastWeather::Text() const {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

ForecastWeather ComposeForecastWeather(const SectionWeather& weather, std::string_view city) {
    const std::string description(WeatherDescription(weather.weatherCode));
    const std::string temperature = std::to_string(weather.temperature) + "℃";
    // The five lines are: the city, the section with its description, the highest or lowest
    // temperature, the wind, and the city again with its label.
    return {weather.daytime,
            std::string(WeatherIconName(weather.weatherCode, weather.daytime)),
            {std::string(city), (weather.daytime ? "白天：" : "夜间：") + description,
             (weather.daytime ? "最高气温：" : "最低气温：") + temperature,
             WindText(weather.windSpeed, weather.windDirection), "城市：" + std::string(city)}};
}

}  // namespace lumeo
