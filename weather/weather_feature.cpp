#include "weather/weather_feature.h"

#include "platform/named_timer.h"
#include "platform/settings_signal.h"
#include "store/store.h"
#include "weather/weather_display.h"
#include "weather/weather_fetch.h"

namespace lumeo {
namespace {

constexpr int kFirstRunDelayMs = 1000;

}  // namespace

WeatherFeature::WeatherFeature(WeatherDisplay& display, AppSettings& settings, const SettingsSignal& settingsSignal,
                               Services services, QObject& window)
    : QObject(&window),
      display_(display),
      settings_(settings),
      services_(std::move(services)),
      tianQiUpdateTime_(CreateNamedTimer(&window, QStringLiteral("tianQiUpdateTime"))) {
    connect(tianQiUpdateTime_, &QTimer::timeout, this, &WeatherFeature::startWeatherFetch);
    connect(&settingsSignal, &SettingsSignal::changed, this,
            [this] { display_.applyTextColour(settings_.weathercolour); });
    SetTimerPeriod(*tianQiUpdateTime_, kFirstRunDelayMs);
}

void WeatherFeature::startWeatherFetch() {
    SetTimerPeriod(*tianQiUpdateTime_, 0);
    // Runs never overlap: the timer is re-armed only when a run's result is applied.
    if (services_.server.trimmed().isEmpty() || runner_.Busy()) return;
    display_.showLoading();
    ProviderWeatherRequest request{services_.server, settings_.weathercity, services_.connected, &services_.clock};
    runner_.Run([request = std::move(request)](const BackgroundRunner::StopFlag& stop) {
        return FetchProviderWeather(request, stop);
    },
                [this](WeatherResult result) { applyResult(result); });
}

void WeatherFeature::applyResult(const WeatherResult& result) {
    if (!result.detectedCity.empty()) keepCity(result.detectedCity);
    display_.showResult(result);
    SetTimerPeriod(*tianQiUpdateTime_, result.nextRunMs);
}

void WeatherFeature::keepCity(const std::string& city) {
    settings_.weathercity = city;
    services_.openStore()->SaveWeatherCity(settings_);
}

}  // namespace lumeo
