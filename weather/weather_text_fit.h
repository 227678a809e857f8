#pragma once
// Fits the weather text into its area of the calendar box: a text a little
// too wide takes the face a point smaller; else every line is wrapped at the
// area's width and the face is made a point smaller at a time until the lines
// fit the area's height; a text taller still at the smallest face rises above
// the area. No line is ever cut short.

#include <QFont>
#include <QRect>
#include <QString>

namespace lumeo {

// The smallest face the weather text is shrunk to, in points.
inline constexpr int kSmallestWeatherPointSize = 7;

struct FittedText {
    QString text;  // the lines, wrapped, joined by "\n"; `text` itself when it fits as it is
    QFont font;
    QPoint position;  // the top left of the first line
    QSize size;       // the room the lines take
};

// `text` breaks lines at "\r\n" or "\n". The text stays at `area`'s top left
// when it fits; otherwise its bottom stays at the area's bottom and its top
// rises, but not above `highestTop`.
FittedText FitWeatherText(const QString& text, const QFont& font, const QRect& area, int highestTop);

}  // namespace lumeo
