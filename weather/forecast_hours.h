#pragma once
// The weather of a day or night section from the forecast source's hourly
// values: which hours make up the section at a given moment, what the section
// sums up to (the worst weather, the warmest or coldest hour, the strongest
// wind) and the five lines of the weather text.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/date_time.h"

namespace lumeo {

// One hour of the answer. `hour` counts hours since 1899-12-30 00:00 local to
// the place; a value the answer left null is nothing.
struct ForecastHour {
    std::int64_t hour = 0;
    std::optional<int> weatherCode;
    std::optional<double> temperature;    // °C
    std::optional<double> windSpeed;      // km/h
    std::optional<double> windDirection;  // degrees, where the wind comes from
};

// The hours since 1899-12-30 00:00 of `date`'s day at `hourOfDay`.
constexpr std::int64_t HourNumber(int year, int month, int day, int hourOfDay) {
    return DayNumber(year, month, day) * 24 + hourOfDay;
}

// The hours a run at `now` shows: 07:00-17:59 the day (07..17 of today);
// 18:00-23:59 the night ahead (18..23 of today, 00..06 of tomorrow);
// 00:00-06:59 the night under way (18..23 of yesterday, 00..06 of today).
struct ForecastSection {
    bool daytime = false;
    std::int64_t firstHour = 0;
    int hourCount = 0;  // 11 by day, 13 by night

    bool Holds(std::int64_t hour) const { return hour >= firstHour && hour < firstHour + hourCount; }
};
ForecastSection SectionAt(DateTime now);

// What the section's complete hours (those with all four values) sum up to.
struct SectionWeather {
    bool daytime = false;
    int weatherCode = 0;   // the largest: the codes grow with severity
    int temperature = 0;   // the highest by day, the lowest by night, rounded half away from zero
    double windSpeed = 0;  // the strongest wind (its first hour)
    double windDirection = 0;
};
// Nothing when no hour of the section is complete.
std::optional<SectionWeather> SummariseSection(std::span<const ForecastHour> hours, const ForecastSection& section);

// The weather text and picture name of a section for `city`.
struct ForecastWeather {
    bool daytime = false;
    std::string iconName;  // a freedesktop icon name
    // The city, "白天：晴" / "夜间：晴", "最高气温：25℃" / "最低气温：…",
    // the wind, "城市：" and the city.
    std::array<std::string, 5> lines;

    // The lines joined by "\n".
    std::string Text() const;
};
ForecastWeather ComposeForecastWeather(const SectionWeather& weather, std::string_view city);

}  // namespace lumeo
