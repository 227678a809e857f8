#include "weather/weather_feature.h"

#include "platform/clock.h"
#include "platform/named_timer.h"
#include "platform/settings_signal.h"
#include "store/store.h"
#include "weather/forecast_fetch.h"
#include "weather/weather_display.h"
#include "weather/weather_failure.h"
#include "weather/weather_fetch.h"
#include "weather/weather_log.h"
#include "weather/weather_result.h"

namespace lumeo {
namespace {

constexpr int kFirstRunDelayMs = 1000;

}  // namespace

// One run's result with what it did with the store.
struct WeatherFeature::Run {
    WeatherResult result;
    std::optional<WeatherPlace> keptPlace;  // read from the store for this run
    UnsavedWeather unsaved;                 // what it could not store (the city and place found included)
};

namespace {

// Off the UI thread: stores what earlier runs could not, then what this run found.
// Each write waits the store's busy timeout at most; what fails is handed back.
void StoreWeather(Store& store, WeatherFeature::UnsavedWeather& writes) {
    writes.failure.clear();
    if (writes.city) {
        AppSettings settings;
        settings.weathercity = *writes.city;
        if (store.SaveWeatherCity(settings)) {
            writes.city.reset();
        } else {
            writes.failure = store.LastFailure();
        }
    }
    if (writes.place) {
        if (store.SaveWeatherPlace(*writes.place)) {
            writes.place.reset();
        } else {
            writes.failure = store.LastFailure();
        }
    }
}

}  // namespace

WeatherFeature::WeatherFeature(const AppServices& services, WeatherDisplay& display, Options options, QObject* parent)
    : QObject(parent),
      services_(services),
      display_(display),
      settings_(services.state.settings),
      options_(std::move(options)),
      source_(ChooseWeatherSource(services.addresses.weatherServerUrl, services.addresses.forecastApiUrl)),
      tianQiUpdateTime_(CreateNamedTimer(this, QStringLiteral("tianQiUpdateTime"))) {
    const SettingsSignal& settingsSignal = services.state.settingsSignal;
    connect(tianQiUpdateTime_, &QTimer::timeout, this, &WeatherFeature::startWeatherFetch);
    connect(&settingsSignal, &SettingsSignal::changed, this,
            [this] { display_.applyTextColour(settings_.weathercolour); });
    // The settings window announces a save before it has cleaned and kept the
    // city: the city is read once the save has run to its end.
    connect(&settingsSignal, &SettingsSignal::changed, this, &WeatherFeature::onSettingsSaved, Qt::QueuedConnection);
    connect(&display_, &WeatherDisplay::cityRequestClicked, this, [this] {
        if (options_.openSettings) options_.openSettings();
    });
    SetTimerPeriod(*tianQiUpdateTime_, kFirstRunDelayMs);
}

void WeatherFeature::startWeatherFetch() {
    SetTimerPeriod(*tianQiUpdateTime_, 0);
    // Runs never overlap: the timer is re-armed only when a run's result is applied.
    if (runner_.Busy()) return;
    if (source_ == WeatherSource::kOff) {
        if (!options_.offReason.isEmpty()) {
            display_.showOff(options_.offReason);
        } else if (!settings_.weathercity.empty()) {
            display_.showOff(QString::fromUtf8(kNoSourceReason));
        }
        return;
    }
    if (source_ == WeatherSource::kForecastApi) return startForecastRun();
    // A city found earlier but not stored yet gives way to one the user has saved since.
    if (unsaved_.city && *unsaved_.city != settings_.weathercity) unsaved_.city.reset();
    display_.showLoading();
    ProviderWeatherRequest request{services_.addresses.weatherServerUrl, settings_.weathercity, services_.connected,
                                   &services_.clock};
    runner_.Run(
        [request = std::move(request), unsaved = unsaved_,
         openStore = services_.openStore](const BackgroundRunner::StopFlag& stop) {
            Run run{FetchProviderWeather(request, stop), std::nullopt, unsaved};
            if (!run.result.detectedCity.empty()) run.unsaved.city = run.result.detectedCity;
            if (run.unsaved.city || run.unsaved.place) StoreWeather(*openStore(), run.unsaved);
            return run;
        },
        [this](Run run) { applyRun(std::move(run)); });
}

void WeatherFeature::startForecastRun() {
    runCity_ = settings_.weathercity;
    if (runCity_.empty()) {
        // Nothing to ask for until a city is saved (onSettingsSaved starts the run).
        display_.showCityRequest();
        return;
    }
    ForecastWeatherRequest request{services_.addresses.forecastApiUrl,
                                   services_.addresses.geocodingApiUrl,
                                   runCity_,
                                   std::nullopt,
                                   services_.connected,
                                   &services_.clock,
                                   options_.requestDeadline};
    if (place_ && place_->city == runCity_) request.place = place_;
    display_.showLoading();
    runner_.Run(
        [request = std::move(request), loadPlace = !place_, unsaved = unsaved_,
         openStore = services_.openStore](const BackgroundRunner::StopFlag& stop) mutable {
            Run run{{}, std::nullopt, std::move(unsaved)};
            if (loadPlace || run.unsaved.city || run.unsaved.place) {
                const std::unique_ptr<Store> store = openStore();
                StoreWeather(*store, run.unsaved);
                if (loadPlace) run.keptPlace = store->LoadWeatherPlace();
                if (run.keptPlace && run.keptPlace->city == request.city) request.place = run.keptPlace;
            }
            run.result = FetchForecastWeather(request, stop);
            if (run.result.place) {
                run.unsaved.place = run.result.place;
                StoreWeather(*openStore(), run.unsaved);
            }
            return run;
        },
        [this](Run run) { applyRun(std::move(run)); });
}

void WeatherFeature::applyRun(Run run) {
    run.result.appliedAt = services_.clock.Now();
    if (run.keptPlace) place_ = run.keptPlace;
    if (run.result.place) place_ = run.result.place;
    if (!run.result.detectedCity.empty()) settings_.weathercity = run.result.detectedCity;
    if (!run.unsaved.failure.empty()) {
        qCWarning(lcWeather) << "weather city or place not stored, kept for the next run:"
                             << run.unsaved.failure.c_str();
    }
    unsaved_ = std::move(run.unsaved);
    applyResult(run.result);
}

void WeatherFeature::applyResult(const WeatherResult& result) {
    std::int64_t nextRunMs = result.nextRunMs;
    if (result.failure == WeatherFailure::None) {
        retry_.Succeeded();
    } else {
        nextRunMs = retry_.Failed(result.nextRunMs);
        qCWarning(lcWeather).noquote() << "weather run failed:" << result.failureText;
    }
    display_.showResult(result, result.failure == WeatherFailure::None || retry_.FirstFailure());
    // The city was changed while the run asked for the one before: ask again soon.
    if (source_ == WeatherSource::kForecastApi && settings_.weathercity != runCity_) nextRunMs = kFirstRunDelayMs;
    SetTimerPeriod(*tianQiUpdateTime_, static_cast<int>(nextRunMs));
}

void WeatherFeature::onSettingsSaved() {
    if (source_ == WeatherSource::kOff) return startWeatherFetch();  // a city saved: the area says why no weather
    if (source_ != WeatherSource::kForecastApi || settings_.weathercity == runCity_ || runner_.Busy()) return;
    retry_.Succeeded();  // a new city starts a new run of failures
    SetTimerPeriod(*tianQiUpdateTime_, kFirstRunDelayMs);
}

}  // namespace lumeo
