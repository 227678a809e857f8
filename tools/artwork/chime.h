#pragma once

// The hourly chime pictures: "HH : 00" in yellow on the pure blue key.

#include <QImage>

namespace lumeo::artwork {

QImage ChimePicture(int hour);  // 140 x 60

}  // namespace lumeo::artwork
