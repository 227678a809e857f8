#pragma once
// Conversions between the program's DateTime and Qt's local date-time.

#include <QDateTime>

#include "calendar/date_time.h"

namespace lumeo {

QDateTime ToQDateTime(DateTime value);
// Whole seconds: milliseconds are dropped.
DateTime FromQDateTime(const QDateTime& value);

}  // namespace lumeo
