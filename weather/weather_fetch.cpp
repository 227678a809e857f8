#include "weather/weather_fetch.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/clock.h"
#include "platform/http_get.h"
#include "store/store.h"
#include "weather/provider_pages.h"
#include "weather/weather_display.h"
#include "weather/weather_page.h"

namespace lumeo {
namespace {

// Fetched weather pictures larger than this are not shown.
constexpr int kLargestPictureSide = 512;

// Hands one change to the display's thread; changes arrive in the order handed.
template <typename Change>
void Hand(WeatherDisplay& display, Change change) {
    QMetaObject::invokeMethod(
        &display, [&display, change] { change(display); }, Qt::QueuedConnection);
}

std::string FetchPage(const QUrl& url, const WeatherJob& job) {
    const HttpResponse response = HttpGet(url, {}, job.stop);
    return response.ok ? PageText(response.body, response.contentType) : std::string();
}

// The fetched picture, or a null image when the fetch failed or the bytes are
// no picture of at most kLargestPictureSide on each side.
QImage FetchPicture(const QString& address, const WeatherJob& job) {
    HttpGetLimits limits;
    limits.maxBytes = kPictureByteCap;
    HttpResponse response = HttpGet(QUrl(address), limits, job.stop);
    if (!response.ok) return {};
    QBuffer bytes(&response.body);
    QImageReader reader(&bytes);
    const QSize announced = reader.size();
    if (announced.width() > kLargestPictureSide || announced.height() > kLargestPictureSide) return {};
    const QImage picture = reader.read();
    if (picture.width() > kLargestPictureSide || picture.height() > kLargestPictureSide) return {};
    return picture;
}

void Fail(WeatherDisplay& display, int x, int retryMs) {
    Hand(display, [x](WeatherDisplay& d) { d.ShowFailure(x); });
    Hand(display, [retryMs](WeatherDisplay& d) { d.SetPeriod(retryMs); });
}

bool Stopped(const WeatherJob& job) {
    return job.stop != nullptr && job.stop->load();
}

}  // namespace

void RunWeatherFetch(const WeatherJob& job, WeatherDisplay& display) {
    const std::unique_ptr<Store> store = job.openStore();
    Hand(display, [](WeatherDisplay& d) { d.ShowLoading(); });
    if (!job.connected()) {
        Hand(display, [](WeatherDisplay& d) { d.ShowOffline(); });
        Hand(display, [](WeatherDisplay& d) { d.SetPeriod(kOfflineRetryMs); });
        return;
    }

    std::string city = job.settings.weathercity;
    std::string page;
    if (city.empty()) {
        page = FetchPage(CityPageUrl(job.server), job);
        if (Stopped(job)) return;
        city = CityOfCityPage(page);
        if (city.empty()) return Fail(display, kFailureRightX, kCityRetryMs);
        Hand(display, [city](WeatherDisplay& d) { d.KeepCity(city); });
        AppSettings stored = job.settings;
        stored.weathercity = city;
        store->SaveWeatherCity(stored);
    } else {
        page = FetchPage(ForecastPageUrl(job.server, QString::fromStdString(city)), job);
        if (Stopped(job)) return;
    }

    const bool daytime = IsDaytime(SplitDateTime(job.clock->Now()).hour);
    const ForecastReading reading = ReadForecastPage(page, daytime);
    if (reading.failureX != 0) return Fail(display, reading.failureX, kPageRetryMs);

    Hand(display, [](WeatherDisplay& d) { d.EndLoading(); });
    const QImage picture = FetchPicture(QString::fromStdString(reading.pictureAddress), job);
    if (Stopped(job)) return;
    if (!picture.isNull()) Hand(display, [picture](WeatherDisplay& d) { d.ShowIcon(picture); });
    if (!reading.lines) return Fail(display, kFailureRightX, kPageRetryMs);

    const QString text = QString::fromStdString(city + *reading.lines);
    Hand(display, [text](WeatherDisplay& d) { d.ShowText(text); });
    const auto periodMs = static_cast<int>(NextRunPeriodMs(job.clock->Now(), daytime));
    Hand(display, [periodMs](WeatherDisplay& d) { d.SetPeriod(periodMs); });
}

}  // namespace lumeo
