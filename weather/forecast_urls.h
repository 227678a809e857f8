#pragma once
// The two requests to the public forecast source: the place of a city, then
// the hourly forecast of that place.

#include <QString>
#include <QUrl>

namespace lumeo {

// `{geocoding}?name={city}&count=1&language=zh&format=json`. The city is
// one query value, percent-encoded as UTF-8, so that no character of it can
// add a query item or change the address.
QUrl GeocodingRequestUrl(const QString& geocodingApiUrl, const QString& city);

// `{forecast}?latitude=..&longitude=..&hourly=weather_code,temperature_2m,
// wind_speed_10m,wind_direction_10m&timezone=auto&past_days=1&forecast_days=2`:
// yesterday, today and tomorrow, hour by hour in the place's own time.
QUrl ForecastRequestUrl(const QString& forecastApiUrl, double latitude, double longitude);

}  // namespace lumeo
