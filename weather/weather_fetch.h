#pragma once
// One weather run over the provider's pages, the job of the background
// runner: fetches and reads the pages and the weather picture and answers
// what it found as one value. It touches no widget, setting or store.

#include <QString>
#include <functional>
#include <string>

#include "platform/background_runner.h"
#include "weather/weather_result.h"

namespace lumeo {

class Clock;

struct ProviderWeatherRequest {
    QString server;                   // the provider's address, not empty
    std::string city;                 // the settings' city; empty: read from the city page
    std::function<bool()> connected;  // the machine's network state, asked off the UI thread
    const Clock* clock = nullptr;     // daytime and the next run are read from it
};

WeatherResult FetchProviderWeather(const ProviderWeatherRequest& request, const BackgroundRunner::StopFlag& stop);

}  // namespace lumeo
