#pragma once
// The hourly chime's timing and placement.

#include <QRect>
#include <QSize>

#include "calendar/date_time.h"

namespace lumeo {

// Milliseconds from `now` to the next full hour: whole seconds times 1000, so
// 10:59:59 gives 1000 and 11:00:00 gives 3600000.
int ChimeDelayMs(DateTime now);

// The chime window, 140 x 60 at the screen's right edge: just above the main
// window when that is visible, else 100 pixels above the screen's bottom.
QRect ChimeWindowRect(QSize screen, bool mainWindowVisible, int mainWindowTop);

}  // namespace lumeo
