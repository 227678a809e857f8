#pragma once
// Where the panel's big day number stands in wnlbox: at its designed place,
// lifted when the face that draws it has a taller ascent than the panel was
// laid out for, so that its digits always end above the weekday line.

#include <QFont>
#include <QPoint>

#include "views/today_texts.h"

namespace lumeo {

// Pixels kept free between the digits and the top of the weekday line.
inline constexpr int kDayNumberClearance = 2;

// `designed` is the day number's place for its digit count; `weekdayTop` the
// top of the weekday line's box.
QPoint DayNumberPlace(PanelPoint designed, const QFont& dayFont, int weekdayTop);

// The digits' ink box when a text object in `font` stands at `topLeft`.
QRect DigitsInkRect(const QFont& font, QPoint topLeft);

}  // namespace lumeo
