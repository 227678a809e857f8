/*
 * Computes the main window's corner place, the strip beneath it and the hint point from the
 * screen's free area, plus the pointer and placement tests used when hiding and reappearing; every
 * function is plain arithmetic on screen pixels.
 */
#include "app/corner_watch.h"

#include <algorithm>
#include <cstdlib>

namespace lumeo {
namespace {

constexpr int kGapAboveBottom = 40;
constexpr int kStripWidthUnderWindow = 99;
constexpr int kPlacementSlack = 8;  // a frame or a rounding by the window manager is not a refusal

}  // namespace

CornerPlaces CornerPlacesIn(const QRect& available, QSize window) {
    // bottomRight() is inclusive, so adding (1, 1) gives the exclusive end: for an area (0,0)
    // 1920×1040 it is (1920, 1040).
    const QPoint end = available.bottomRight() + QPoint(1, 1);  // just past the area
    // A 300×200 window gets its top-left at (1620, 800), which leaves rows 1000 to 1039 free below
    // it.
    const QRect frame(end - QPoint(window.width(), window.height() + kGapAboveBottom), window);
    // With those numbers the strip runs from x 1821 to 1919, which is 99 columns, over the 40 free
    // rows.
    const QRect strip(QPoint(frame.right() + 1 - kStripWidthUnderWindow, frame.bottom() + 1), available.bottomRight());
    return {frame, strip, end - QPoint(60, 35)};
}

bool PlacementRefused(QPoint wanted, QPoint actual) {
    const QPoint off = actual - wanted;
    // An offset of exactly kPlacementSlack still counts as accepted.
    return std::abs(off.x()) > kPlacementSlack || std::abs(off.y()) > kPlacementSlack;
}

bool NearerLeftOrTop(QPoint lastSeen, const QRect& window) {
    const int toLeftOrTop = std::min(lastSeen.x() - window.left(), lastSeen.y() - window.top());
    const int toRightOrBottom = std::min(window.right() - lastSeen.x(), window.bottom() - lastSeen.y());
    // On a tie the right or bottom edge wins.
    return toLeftOrTop < toRightOrBottom;
}

bool LeftAcrossLeftOrTop(QPoint pointer, const QRect& window) {
    // Less than x + 1 means on or beyond the left column, so the edge pixel itself counts as
    // crossed.
    return pointer.x() < window.x() + 1 || pointer.y() < window.y() + 1;
}

}  // namespace lumeo
