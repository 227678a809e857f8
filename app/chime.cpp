/*
 * Computes when the next hourly chime falls and where its window goes.
 */
#include "app/chime.h"

#include <cmath>

namespace lumeo {

int ChimeDelayMs(DateTime now) {
    const DateTimeParts p = SplitDateTime(now);
    const DateTime nextHour = MakeDateTime(p.year, p.month, p.day, p.hour + 1);      // hour 24 is the next day
    // The difference is a day fraction, so times 86400 gives seconds, rounded to whole ones. For
    // example, at 10:30:00 this gives 1800, which returns 1800000.
    const auto seconds = static_cast<int>(std::lround((nextHour - now) * 86400.0));  // [1, 3600]
    return seconds * 1000;
}

QRect ChimeWindowRect(QSize screen, bool mainWindowVisible, int mainWindowTop) {
    constexpr int kWidth = 140;
    constexpr int kHeight = 60;
    // With the main window visible, the chime sits its 60-pixel height above that window's top.
    const int top = mainWindowVisible ? mainWindowTop - kHeight : screen.height() - 100;
    return {screen.width() - kWidth, top, kWidth, kHeight};
}

}  // namespace lumeo
