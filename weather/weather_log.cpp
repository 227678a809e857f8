/*
 * Defines the lumeo.weather logging category the weather warnings are written to.
 */
#include "weather/weather_log.h"

namespace lumeo {

Q_LOGGING_CATEGORY(lcWeather, "lumeo.weather")

}  // namespace lumeo
