#pragma once
// Where the main window sits and the pointer tests of its hide-and-reappear
// behaviour. Sizes and points are screen pixels; `window` is the main window's
// frame (left, top, width, height).

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumeo {

// Right edge on the screen's right edge, bottom edge 40 pixels above the screen's bottom.
QPoint MainWindowCornerPosition(QSize screen, QSize window);

// The taskbar strip under the window's right 100 pixels.
bool InReappearCorner(QPoint pointer, const QRect& window);

// The pointer has left the window across its left or top edge (the right and
// bottom edges are not watched).
bool LeftAcrossLeftOrTop(QPoint pointer, const QRect& window);

// The point near the tray at which the hint balloon of the first hide points.
QPoint HidingHintPoint(QSize screen);

}  // namespace lumeo
