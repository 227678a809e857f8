#pragma once
// What one weather run found, as one value for the UI thread. Every weather
// source answers it (the provider's pages, the forecast API); the weather
// feature lays it over the display, the settings and `tianQiUpdateTime`.

#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "store/row_records.h"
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
    QString failureReason;          // why it failed, in a few words for the tip (weather_failure.h)
    QString failureText;            // what failed, for the log: the fetch and its failure, or what the answer lacked
    QImage picture;                 // the weather picture; null keeps the one shown
    QString iconName;               // else a freedesktop icon name for it (the theme's picture, or a built-in one)
    std::optional<QString> text;    // the weather text; nothing keeps the one shown
    QString tip;                    // the weather text's tip (the data's source); empty: none
    std::string detectedCity;       // a city the run found, to keep in the settings; empty: none
    std::optional<WeatherPlace> place;  // the city's coordinates the run looked up, to keep
    int nextRunMs = 0;                  // the next period of `tianQiUpdateTime`; 0 stops it
    DateTime appliedAt = 0;             // when the feature laid it over the display (local time)
};

}  // namespace lumeo
