/*
 * Runs one weather job from the request to a WeatherResult. It fails early when the network is
 * down. Without a kept place it asks the geocoding address for the city's coordinates. It then
 * fetches the hourly forecast and composes the text, icon, tip and next run time. Each failed step
 * leaves through Failed, which records the failure kind, retry delay, short reason and full text.
 * A place found by geocoding is stored in the result before the forecast request, so it comes back
 * even when that request fails.
 */
#include "weather/forecast_fetch.h"

#include <variant>

#include "platform/clock.h"
#include "weather/forecast_answer.h"
#include "weather/forecast_urls.h"
#include "weather/weather_failure.h"
#include "weather/weather_source.h"

namespace lumeo {
namespace {

// The answer's body, or nothing when the request failed, was refused or was
// stopped; then `failure` says why in a few words and `failureText` in full.
std::optional<std::string> Fetch(const QUrl& url, const ForecastWeatherRequest& request,
                                 const BackgroundRunner::StopFlag& stop, QString& failure, QString& failureText) {
    // The download limit equals the reader's cap, so a larger answer is stopped during download
    // rather than after; the deadline applies to each request on its own, and `stop` lets the
    // runner end a request early.
    HttpGetLimits limits;
    limits.maxBytes = static_cast<qint64>(kForecastAnswerByteCap);
    limits.deadline = request.deadline;
    const HttpResponse response = HttpGet(url, limits, &stop);
    if (!response.ok) {
        failure = FetchFailureReason(response);
        failureText = FetchFailureText(url, response);
        return std::nullopt;
    }
    return response.body.toStdString();
}

// `result` is taken by value so that fields set before the failure, such as the place or the
// not-found text and icon, stay in the returned result.
WeatherResult Failed(WeatherResult result, WeatherFailure failure, int retryMs, const QString& reason,
                     const QString& text) {
    result.failure = failure;
    result.nextRunMs = retryMs;
    result.failureReason = reason;
    result.failureText = text;
    return result;
}

}  // namespace

QString CityNotFoundText(const std::string& city) {
    return QStringLiteral("未找到城市：") + QString::fromStdString(city);
}

WeatherResult FetchForecastWeather(const ForecastWeatherRequest& request, const BackgroundRunner::StopFlag& stop) {
    WeatherResult result;
    // No request is made while offline, and the run is retried after the offline delay.
    if (!request.connected()) {
        return Failed(result, WeatherFailure::Offline, kWeatherOfflineRetryMs, QString::fromUtf8(kOfflineReason),
                      QString::fromLatin1(kOfflineText));
    }
    QString why;
    QString whyInFull;
    const QString unreadable = QString::fromUtf8(kBadAnswerReason);

    std::optional<WeatherPlace> place = request.place;
    if (!place) {
        // Without a geocoding address a city with no kept place cannot be looked up at all.
        if (request.geocodingApiUrl.trimmed().isEmpty()) {
            return Failed(result, WeatherFailure::Page, kPageRetryMs, QString::fromUtf8(kNoGeocodingReason),
                          QStringLiteral("no geocoding address is set"));
        }
        const QUrl geocoding = GeocodingRequestUrl(request.geocodingApiUrl, QString::fromStdString(request.city));
        const auto answer = Fetch(geocoding, request, stop, why, whyInFull);
        if (!answer) return Failed(result, WeatherFailure::Page, kPageRetryMs, why, whyInFull);
        const auto found = ReadGeocodingAnswer(*answer);
        // Only this failure carries visible weather text and an icon, and it is retried on the
        // city delay rather than the page delay.
        if (std::holds_alternative<NoPlace>(found)) {
            result.text = CityNotFoundText(request.city);
            result.iconName = QString::fromLatin1(kNoWeatherIcon);
            return Failed(result, WeatherFailure::NoCity, kCityRetryMs, QString::fromUtf8(kCityNotFoundReason),
                          QStringLiteral("no place found for the city: ") + geocoding.toDisplayString());
        }
        const auto* point = std::get_if<GeoPoint>(&found);
        // Any other alternative than a point is the AnswerFailure case.
        if (point == nullptr) {
            return Failed(result, WeatherFailure::Page, kPageRetryMs, unreadable,
                          QStringLiteral("unreadable geocoding answer from ") + geocoding.toDisplayString());
        }
        place = WeatherPlace{request.city, point->latitude, point->longitude};
        result.place = place;  // kept even when the forecast fails, so the next run asks for the forecast only
    }

    const QUrl forecast = ForecastRequestUrl(request.forecastApiUrl, place->latitude, place->longitude);
    const auto answer = Fetch(forecast, request, stop, why, whyInFull);
    if (!answer) return Failed(result, WeatherFailure::Page, kPageRetryMs, why, whyInFull);
    // The section and the next run go by the city's clock, which may be half a day from the machine's.
    const DateTime placeNow = PlaceTimeOf(*answer, request.clock->NowUtc(), request.clock->Now());
    const auto weather = WeatherFromForecast(*answer, request.city, placeNow);
    const auto* composed = std::get_if<ForecastWeather>(&weather);
    if (composed == nullptr) {
        return Failed(result, WeatherFailure::Page, kPageRetryMs, unreadable,
                      QStringLiteral("unreadable forecast answer from ") + forecast.toDisplayString());
    }

    result.iconName = QString::fromStdString(composed->iconName);
    result.text = QString::fromStdString(composed->Text());
    result.tip = *result.text + QLatin1Char('\n') + QString::fromUtf8(kForecastAttribution);
    // The next run is timed from the place's clock and the section just reported.
    result.nextRunMs = static_cast<int>(NextRunPeriodMs(placeNow, composed->daytime));
    return result;
}

}  // namespace lumeo
