/*
 * Picks the weather source: a set server address wins over a set forecast API address, and with
 * neither the weather is off.
 */
#include "weather/weather_source.h"

namespace lumeo {

WeatherSource ChooseWeatherSource(const QString& weatherServerUrl, const QString& forecastApiUrl) {
    // Addresses made only of whitespace count as unset.
    if (!weatherServerUrl.trimmed().isEmpty()) return WeatherSource::kProviderPages;
    if (!forecastApiUrl.trimmed().isEmpty()) return WeatherSource::kForecastApi;
    return WeatherSource::kOff;
}

}  // namespace lumeo
