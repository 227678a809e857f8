#pragma once
// One weather run, the whole job of the worker thread: it fetches and reads
// the provider's pages, stores a detected city with its own Store, and hands
// every change to the display to the user-interface thread, in order. It
// touches no widget itself.

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "store/app_settings.h"

namespace lumeo {

class Clock;
class Store;
class WeatherDisplay;

struct WeatherJob {
    QString server;                                     // the provider's address, not empty
    AppSettings settings;                               // the settings row when the run starts
    std::function<bool()> connected;                    // the machine's network state
    std::function<std::unique_ptr<Store>()> openStore;  // a private, opened store
    const Clock* clock = nullptr;
    const std::atomic<bool>* stop = nullptr;  // turns true when the program ends
};

// Runs on the worker thread; `display` lives on the user-interface thread and
// outlives the run.
void RunWeatherFetch(const WeatherJob& job, WeatherDisplay& display);

}  // namespace lumeo
