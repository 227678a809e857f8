#pragma once
// The weather on the calendar page: the handler of `tianQiUpdateTime` starts
// one worker run and does not wait for it. The worker of a program that ends
// is told to stop and waited for, so that it never outlives the display.

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "store/app_settings.h"
#include "weather/weather_display.h"

namespace lumeo {

class Clock;
class Store;

class WeatherFeature {
  public:
    struct Services {
        QString server;                                     // the provider's address; empty = no weather
        std::function<bool()> connected;                    // the machine's network state, from any thread
        std::function<std::unique_ptr<Store>()> openStore;  // a private, opened store, from any thread
        const Clock& clock;
    };

    WeatherFeature(WeatherDisplay& display, const AppSettings& settings, Services services);
    ~WeatherFeature();
    WeatherFeature(const WeatherFeature&) = delete;
    WeatherFeature& operator=(const WeatherFeature&) = delete;

    // Starts a worker run (after the timer was stopped); nothing at all when
    // the provider's address is empty.
    void StartWeatherFetch();

    bool running() const { return running_.load(); }

  private:
    WeatherDisplay& display_;
    const AppSettings& settings_;
    Services services_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::thread worker_;
};

}  // namespace lumeo
