#pragma once
// The weather on the calendar page. It owns `tianQiUpdateTime` (started at
// one second), whose tick stops it and starts
// one run on the background runner, over the provider's pages when a provider
// is named, else over the public forecast API; the run's result is laid over
// the display on the UI thread, a detected city or a looked-up place is kept
// and stored, and the timer is re-armed with the result's period. Failures in
// a row back off and show their bubble once. With the forecast API and no
// city the display asks for one, and a newly saved city is asked for at once.
// Saved settings re-colour the weather text. A run in flight is stopped and
// joined when the feature ends. The store is read and written by the runs, off
// the UI thread: a run reads the kept place and stores what it found, and a
// write that could not finish (a busy database) is kept and tried again by
// the next run.

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/background_runner.h"
#include "platform/http_get.h"
#include "state/app_services.h"
#include "store/app_settings.h"
#include "store/row_records.h"
#include "weather/weather_retry.h"
#include "weather/weather_source.h"

class QTimer;

namespace lumeo {

class WeatherDisplay;
struct WeatherResult;

class WeatherFeature : public QObject {
    Q_OBJECT
  public:
    // What the weather takes beyond the services: its sources are the
    // services' addresses (WeatherServerUrl, else ForecastApiUrl with GeocodingApiUrl).
    struct Options {
        std::function<void()> openSettings;  // a click on the city request
        QString offReason;                   // why the weather is off, when it is; empty: no address set
        std::chrono::milliseconds requestDeadline = HttpGetLimits{}.deadline;  // of each forecast API request
    };

    // Shows in `display`; the runs store a detected city and the city's place
    // through the services' store.
    WeatherFeature(const AppServices& services, WeatherDisplay& display, Options options, QObject* parent = nullptr);

    // The tick of `tianQiUpdateTime`: stops the timer and starts a run, whose
    // result re-arms it; with neither source's address set the timer stays
    // stopped and the display says why (when a city is saved, or the addresses
    // could not be read), and with the forecast API and no city the display
    // asks for one.
    void startWeatherFetch();

    bool running() const { return runner_.Busy(); }
    QTimer* timer() const { return tianQiUpdateTime_; }
    WeatherSource source() const { return source_; }
    int failuresInARow() const { return retry_.failuresInARow(); }

    // What the runs have still to store: a city or a place that could not be written yet.
    struct UnsavedWeather {
        std::optional<std::string> city;
        std::optional<WeatherPlace> place;
        std::string failure;  // why the last write of this run failed, for the log; empty when none did
    };
    const UnsavedWeather& unsaved() const { return unsaved_; }

  private:
    struct Run;
    void startForecastRun();
    void applyRun(Run run);
    void applyResult(const WeatherResult& result);
    // The forecast API asks for a newly saved city at once.
    void onSettingsSaved();

    AppServices services_;
    WeatherDisplay& display_;
    AppSettings& settings_;
    Options options_;
    WeatherSource source_;
    QTimer* tianQiUpdateTime_;
    WeatherRetry retry_;
    std::optional<WeatherPlace> place_;  // the kept place, read from the store by the first forecast run
    UnsavedWeather unsaved_;
    std::string runCity_;  // the city of the last run started
    BackgroundRunner runner_;
};

}  // namespace lumeo
