#pragma once
// Where the main window sits and the pointer tests of its hide-and-reappear
// behaviour. Rectangles and points are screen pixels; `available` is the
// screen's area without its panels, `window` the main window's frame.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumeo {

struct CornerPlaces {
    QRect window;         // right edge on the area's right edge, bottom edge 40 pixels above its bottom
    QRect reappearStrip;  // the 40-pixel gap under the window's right 99 pixels, out to the area's right edge
    QPoint hintPoint;     // where the hint balloon of the first hide points: inside the strip
};

CornerPlaces CornerPlacesIn(const QRect& available, QSize window);

// Whether a window manager has put the window elsewhere than the program
// asked (sway centres floating windows): more than a few pixels off.
bool PlacementRefused(QPoint wanted, QPoint actual);

// The pointer has left the window across its left or top edge (the right and
// bottom edges are not watched).
bool LeftAcrossLeftOrTop(QPoint pointer, const QRect& window);

// The same for a pointer that has left the window while the X server still
// reports it inside (Xwayland, once the pointer is over a Wayland window):
// the last place seen is next to the edge it crossed, so the nearest edge is
// taken for the one crossed.
bool NearerLeftOrTop(QPoint lastSeen, const QRect& window);

}  // namespace lumeo
