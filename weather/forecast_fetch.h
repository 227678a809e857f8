#pragma once
// One weather run over the public forecast API, the job of the background
// runner: finds the city's coordinates unless they are known, fetches the
// hourly forecast and answers the weather text and picture name of the
// section the city's clock is in (the answer's zone offset over UTC). It touches no widget, setting or store.

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/background_runner.h"
#include "platform/http_get.h"
#include "store/row_records.h"
#include "weather/weather_result.h"

namespace lumeo {

class Clock;

struct ForecastWeatherRequest {
    QString forecastApiUrl;             // not empty
    QString geocodingApiUrl;            // empty: only a known place can be asked for
    std::string city;                   // not empty
    std::optional<WeatherPlace> place;  // the kept place of `city`; nothing: look it up
    std::function<bool()> connected;    // the machine's network state, asked off the UI thread
    const Clock* clock = nullptr;       // the section and the next run are read from it
    std::chrono::milliseconds deadline = HttpGetLimits{}.deadline;  // for each request
};

// The text of a city the geocoding does not know.
QString CityNotFoundText(const std::string& city);

WeatherResult FetchForecastWeather(const ForecastWeatherRequest& request, const BackgroundRunner::StopFlag& stop);

}  // namespace lumeo
