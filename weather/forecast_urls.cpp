/*
 * Builds the forecast source's two request URLs: a geocoding lookup for a city and an hourly
 * forecast for a coordinate. Each takes a trimmed configured base address and sets a fixed query
 * on it.
 */
#include "weather/forecast_urls.h"

#include <QByteArray>

namespace lumeo {
namespace {

// Four decimals place a point within about 11 m, finer than any forecast grid.
constexpr int kCoordinateDecimals = 4;

QUrl WithQuery(const QString& address, const QByteArray& query) {
    QUrl url(address.trimmed());
    // Replaces any query the configured address already carried.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QByteArray Coordinate(double degrees) {
    // Fixed notation with four decimals never yields an exponent. For example, 39.90421 becomes
    // "39.9042".
    return QByteArray::number(degrees, 'f', kCoordinateDecimals);
}

}  // namespace

QUrl GeocodingRequestUrl(const QString& geocodingApiUrl, const QString& city) {
    return WithQuery(geocodingApiUrl,
                     "name=" + QUrl::toPercentEncoding(city.toUtf8()) + "&count=1&language=zh&format=json");
}

QUrl ForecastRequestUrl(const QString& forecastApiUrl, double latitude, double longitude) {
    return WithQuery(forecastApiUrl, "latitude=" + Coordinate(latitude) + "&longitude=" + Coordinate(longitude) +
                                         "&hourly=weather_code,temperature_2m,wind_speed_10m,wind_direction_10m"
                                         "&timezone=auto&past_days=1&forecast_days=2");
}

}  // namespace lumeo
