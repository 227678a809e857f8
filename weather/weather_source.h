#pragma once
// Where the weather comes from: a named page provider keeps its pages; else
// the public forecast API (Open-Meteo) when its address is set; else no weather.

#include <QString>

namespace lumeo {

enum class WeatherSource { kOff, kProviderPages, kForecastApi };

WeatherSource ChooseWeatherSource(const QString& weatherServerUrl, const QString& forecastApiUrl);

// The forecast API's data are CC BY 4.0: they name their source wherever they are shown.
inline constexpr char kForecastAttribution[] = "天气数据：Open-Meteo.com";
inline constexpr char kForecastLicence[] = "CC BY 4.0";

}  // namespace lumeo
