#pragma once

// The built-in weather pictures of the forecast source, drawn for the freedesktop icon names that
// resources/pictures.h lists (weather-clear, weather-showers ...), 64 x 64 on a transparent ground.

#include <QImage>
#include <string_view>

namespace lumeo::artwork {

// A null image for a name the list does not hold.
QImage WeatherIconPicture(std::string_view icon_name);

}  // namespace lumeo::artwork
