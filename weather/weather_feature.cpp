#include "weather/weather_feature.h"

#include "platform/named_timer.h"
#include "platform/settings_signal.h"
#include "store/store.h"
#include "weather/forecast_fetch.h"
#include "weather/weather_display.h"
#include "weather/weather_fetch.h"
#include "weather/weather_result.h"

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
      source_(ChooseWeatherSource(services_.server, services_.forecastApiUrl)),
      tianQiUpdateTime_(CreateNamedTimer(&window, QStringLiteral("tianQiUpdateTime"))) {
    connect(tianQiUpdateTime_, &QTimer::timeout, this, &WeatherFeature::startWeatherFetch);
    connect(&settingsSignal, &SettingsSignal::changed, this,
            [this] { display_.applyTextColour(settings_.weathercolour); });
    // The settings window announces a save before it has cleaned and kept the
    // city: the city is read once the save has run to its end.
    connect(&settingsSignal, &SettingsSignal::changed, this, &WeatherFeature::onSettingsSaved, Qt::QueuedConnection);
    connect(&display_, &WeatherDisplay::cityRequestClicked, this, [this] {
        if (services_.openSettings) services_.openSettings();
    });
    SetTimerPeriod(*tianQiUpdateTime_, kFirstRunDelayMs);
}

void WeatherFeature::startWeatherFetch() {
    SetTimerPeriod(*tianQiUpdateTime_, 0);
    // Runs never overlap: the timer is re-armed only when a run's result is applied.
    if (source_ == WeatherSource::kOff || runner_.Busy()) return;
    if (source_ == WeatherSource::kForecastApi) return startForecastRun();
    display_.showLoading();
    ProviderWeatherRequest request{services_.server, settings_.weathercity, services_.connected, &services_.clock};
    runner_.Run([request = std::move(request)](
                    const BackgroundRunner::StopFlag& stop) { return FetchProviderWeather(request, stop); },
                [this](WeatherResult result) { applyResult(result); });
}

void WeatherFeature::startForecastRun() {
    runCity_ = settings_.weathercity;
    if (runCity_.empty()) {
        // Nothing to ask for until a city is saved (onSettingsSaved starts the run).
        display_.showCityRequest();
        return;
    }
    if (!place_) place_ = services_.openStore()->LoadWeatherPlace();
    ForecastWeatherRequest request{
        services_.forecastApiUrl, services_.geocodingApiUrl, runCity_, std::nullopt, services_.connected,
        &services_.clock,         services_.requestDeadline};
    if (place_->city == runCity_) request.place = place_;
    display_.showLoading();
    runner_.Run([request = std::move(request)](
                    const BackgroundRunner::StopFlag& stop) { return FetchForecastWeather(request, stop); },
                [this](WeatherResult result) { applyResult(result); });
}

void WeatherFeature::applyResult(const WeatherResult& result) {
    if (!result.detectedCity.empty()) keepCity(result.detectedCity);
    if (result.place) keepPlace(*result.place);
    std::int64_t nextRunMs = result.nextRunMs;
    if (result.failure == WeatherFailure::None) {
        retry_.Succeeded();
    } else {
        nextRunMs = retry_.Failed(result.nextRunMs);
    }
    display_.showResult(result, result.failure == WeatherFailure::None || retry_.FirstFailure());
    // The city was changed while the run asked for the one before: ask again soon.
    if (source_ == WeatherSource::kForecastApi && settings_.weathercity != runCity_) nextRunMs = kFirstRunDelayMs;
    SetTimerPeriod(*tianQiUpdateTime_, static_cast<int>(nextRunMs));
}

void WeatherFeature::onSettingsSaved() {
    if (source_ != WeatherSource::kForecastApi || settings_.weathercity == runCity_ || runner_.Busy()) return;
    retry_.Succeeded();  // a new city starts a new run of failures
    SetTimerPeriod(*tianQiUpdateTime_, kFirstRunDelayMs);
}

void WeatherFeature::keepPlace(const WeatherPlace& place) {
    place_ = place;
    services_.openStore()->SaveWeatherPlace(place);
}

void WeatherFeature::keepCity(const std::string& city) {
    settings_.weathercity = city;
    services_.openStore()->SaveWeatherCity(settings_);
}

}  // namespace lumeo
