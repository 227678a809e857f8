#pragma once
// The weather's log category, lumeo.weather: failed runs with their cause.

#include <QLoggingCategory>

namespace lumeo {

Q_DECLARE_LOGGING_CATEGORY(lcWeather)

}  // namespace lumeo
