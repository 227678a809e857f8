#pragma once
// What one weather run found, as one value for the UI thread. Every weather
// source answers it (the provider's pages, the forecast API); the weather
// feature lays it over the display, the settings and `tianQiUpdateTime`.

#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "weather/weather_page.h"

namespace lumeo {

enum class WeatherFailure {
    None,
    Offline,  // the machine has no connection: the offline bubble, no request made
    NoCity,   // no city to ask for was found: the failure bubble
    Page,     // an answer without the expected content: the failure bubble
};

struct WeatherResult {
    WeatherFailure failure = WeatherFailure::None;
    int failureX = kFailureRightX;  // where the failure bubble stands (y is kFailureY)
    QImage picture;                 // the weather picture; null keeps the one shown
    std::optional<QString> text;    // the weather text; nothing keeps the one shown
    std::string detectedCity;       // a city the run found, to keep in the settings; empty: none
    int nextRunMs = 0;              // the next period of `tianQiUpdateTime`; 0 stops it
};

}  // namespace lumeo
