#include "weather/weather_feature.h"

#include "store/store.h"
#include "weather/weather_fetch.h"

namespace lumeo {

WeatherFeature::WeatherFeature(WeatherDisplay& display, const AppSettings& settings, Services services)
    : display_(display), settings_(settings), services_(std::move(services)) {}

WeatherFeature::~WeatherFeature() {
    stop_ = true;
    // Every step of a run ends soon once told to stop: the fetches watch the
    // flag and the store waits for a lock one busy timeout at most.
    if (worker_.joinable()) worker_.join();
}

void WeatherFeature::StartWeatherFetch() {
    if (services_.server.trimmed().isEmpty()) return;
    // Runs never overlap: the last one re-armed the timer as its last change.
    if (worker_.joinable()) worker_.join();
    WeatherJob job{services_.server, settings_, services_.connected, services_.openStore, &services_.clock, &stop_};
    running_ = true;
    worker_ = std::thread([this, job = std::move(job)] {
        RunWeatherFetch(job, display_);
        running_ = false;
    });
}

}  // namespace lumeo
