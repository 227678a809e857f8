#include "views/day_number_place.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>

namespace lumeo {

QRect DigitsInkRect(const QFont& font, QPoint topLeft) {
    const QFontMetrics metrics(font);
    // All ten digits, so that the place depends on the face only, never on the day.
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("0123456789"));
    return QRect(topLeft.x() + ink.left(), topLeft.y() + metrics.ascent() + ink.top(), ink.width(), ink.height());
}

QPoint DayNumberPlace(PanelPoint designed, const QFont& dayFont, int weekdayTop) {
    const QPoint place(designed.x, designed.y);
    const int lowestInk = weekdayTop - kDayNumberClearance - 1;
    const int overshoot = DigitsInkRect(dayFont, place).bottom() - lowestInk;
    return place - QPoint(0, std::max(overshoot, 0));
}

}  // namespace lumeo
