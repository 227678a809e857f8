/*
 * Runs one provider weather fetch: checks the network, takes the city from settings or from the
 * city page, fetches the forecast page, reads its day or night section by the clock's hour and
 * fetches the picture. Each failure returns early through Failed with its retry period, bubble x
 * and both reason texts.
 */
#include "weather/weather_fetch.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/clock.h"
#include "platform/http_get.h"
#include "store/weather_city.h"
#include "weather/provider_pages.h"
#include "weather/weather_failure.h"
#include "weather/weather_page.h"

namespace lumeo {
namespace {

// Fetched weather pictures larger than this are not shown.
constexpr int kLargestPictureSide = 512;

// The page's text; empty when the fetch failed, and then `failure` says why
// in a few words and `failureText` in full.
std::string FetchPage(const QUrl& url, const BackgroundRunner::StopFlag& stop, QString& failure, QString& failureText) {
    // On failure both reason strings are filled; on success they stay untouched, so an empty
    // reason later means the page came but lacked content.
    const HttpResponse response = HttpGet(url, {}, &stop);
    if (response.ok) return PageText(response.body, response.contentType);
    failure = FetchFailureReason(response);
    failureText = FetchFailureText(url, response);
    return {};
}

// The fetched picture, or a null image when the fetch failed or the bytes are
// no picture of at most kLargestPictureSide on each side.
QImage FetchPicture(const QString& address, const BackgroundRunner::StopFlag& stop) {
    HttpGetLimits limits;
    limits.maxBytes = kPictureByteCap;
    HttpResponse response = HttpGet(QUrl(address), limits, &stop);
    if (!response.ok) return {};
    QBuffer bytes(&response.body);
    QImageReader reader(&bytes);
    // Checking the announced size first refuses an oversized picture without decoding its pixels.
    const QSize announced = reader.size();
    if (announced.width() > kLargestPictureSide || announced.height() > kLargestPictureSide) return {};
    const QImage picture = reader.read();
    // Checked again after decoding, since the header need not announce a size.
    if (picture.width() > kLargestPictureSide || picture.height() > kLargestPictureSide) return {};
    return picture;
}

// Takes the result by value, so a detected city or fetched picture set earlier stays in it.
WeatherResult Failed(WeatherResult result, WeatherFailure failure, int x, int retryMs, const QString& reason,
                     const QString& text) {
    result.failure = failure;
    result.failureX = x;
    result.nextRunMs = retryMs;
    result.failureReason = reason;
    result.failureText = text;
    return result;
}

}  // namespace

WeatherResult FetchProviderWeather(const ProviderWeatherRequest& request, const BackgroundRunner::StopFlag& stop) {
    WeatherResult result;
    if (!request.connected()) {
        result.failure = WeatherFailure::Offline;
        result.nextRunMs = kWeatherOfflineRetryMs;
        result.failureReason = QString::fromUtf8(kOfflineReason);
        result.failureText = QString::fromLatin1(kOfflineText);
        return result;
    }

    QString why;
    QString whyInFull;
    std::string city = request.city;
    std::string page;
    QUrl pageUrl;
    if (city.empty()) {
        pageUrl = CityPageUrl(request.server);
        page = FetchPage(pageUrl, stop, why, whyInFull);
        // The city page's city is normalized as the store keeps it before it is checked and
        // returned.
        city = StorableWeatherCity(CityOfCityPage(page));  // as the store keeps it
        if (city.empty()) {
            if (why.isEmpty()) why = QString::fromUtf8(kCityNotFoundReason);
            if (whyInFull.isEmpty()) whyInFull = QStringLiteral("no city on the page ") + pageUrl.toDisplayString();
            return Failed(result, WeatherFailure::NoCity, kFailureRightX, kCityRetryMs, why, whyInFull);
        }
        result.detectedCity = city;
    } else {
        pageUrl = ForecastPageUrl(request.server, QString::fromStdString(city));
        page = FetchPage(pageUrl, stop, why, whyInFull);
    }
    // These defaults take effect only when the forecast fetch succeeded; a failed fetch gives an
    // empty page and fails at the section markers.
    if (why.isEmpty()) why = QString::fromUtf8(kBadAnswerReason);
    if (whyInFull.isEmpty()) whyInFull = QStringLiteral("no weather on the page ") + pageUrl.toDisplayString();

    // The hour picks the section: 17:59 reads the day, 18:00 the night.
    const bool daytime = IsDaytime(SplitDateTime(request.clock->Now()).hour);
    const ForecastReading reading = ReadForecastPage(page, daytime);
    if (reading.failureX != 0) {
        return Failed(result, WeatherFailure::Page, reading.failureX, kPageRetryMs, why, whyInFull);
    }

    // Fetched before the lines are checked, so the failure on the next line still carries the
    // picture.
    result.picture = FetchPicture(QString::fromStdString(reading.pictureAddress), stop);
    if (!reading.lines) return Failed(result, WeatherFailure::Page, kFailureRightX, kPageRetryMs, why, whyInFull);
    result.text = QString::fromStdString(city + *reading.lines);
    // The clock is read again, after the fetches have taken their time.
    result.nextRunMs = static_cast<int>(NextRunPeriodMs(request.clock->Now(), daytime));
    return result;
}

}  // namespace lumeo
