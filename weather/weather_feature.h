#pragma once
// The weather on the calendar page. It owns `tianQiUpdateTime` (a timer of the
// window it serves, started at one second), whose tick stops it and starts
// one run on the background runner; the run's result is laid over the display
// on the UI thread, a detected city is kept in the settings and stored, and
// the timer is re-armed with the result's period. Saved settings re-colour
// the weather text. A run in flight is stopped and joined when the feature ends.

#include <QObject>
#include <QString>
#include <functional>

#include "platform/background_runner.h"
#include "store/app_settings.h"
#include "store/store_opener.h"

class QTimer;

namespace lumeo {

class Clock;
class SettingsSignal;
class WeatherDisplay;
struct WeatherResult;

class WeatherFeature : public QObject {
    Q_OBJECT
  public:
    struct Services {
        QString server;                   // the provider's address; empty = no weather
        std::function<bool()> connected;  // the machine's network state, from any thread
        StoreOpener openStore;            // stores a detected city
        const Clock& clock;
    };

    // `window` is the window the weather shows in: it holds the timer.
    WeatherFeature(WeatherDisplay& display, AppSettings& settings, const SettingsSignal& settingsSignal,
                   Services services, QObject& window);

    // The tick of `tianQiUpdateTime`: stops the timer and starts a run, whose
    // result re-arms it; with an empty provider address the timer stays stopped.
    void startWeatherFetch();

    bool running() const { return runner_.Busy(); }
    QTimer* timer() const { return tianQiUpdateTime_; }

  private:
    void applyResult(const WeatherResult& result);
    void keepCity(const std::string& city);

    WeatherDisplay& display_;
    AppSettings& settings_;
    Services services_;
    QTimer* tianQiUpdateTime_;
    BackgroundRunner runner_;
};

}  // namespace lumeo
