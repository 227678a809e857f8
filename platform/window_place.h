#pragma once
// Where the secondary windows go: beside the main window, and never off the
// screen. The program places them itself, so that they stand in the same
// place with or without a window manager.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace lumeo {

// The top-left corner of `window` moved as little as needed for it to lie
// inside `area`; a window larger than the area keeps its top-left edge in it.
QPoint KeptInside(const QRect& window, const QRect& area);

// Just left of `anchor`, one pixel apart, with the bottoms aligned, kept inside `area`.
QPoint LeftOfBottomAligned(const QRect& anchor, const QSize& size, const QRect& area);

// Where a menu of `size` opens next to `anchor` (a tray icon): under it when
// the anchor is in the upper half of `area`, else above it, left edges
// aligned, kept inside `area`.
QPoint NextTo(const QRect& anchor, const QSize& size, const QRect& area);

// The free area (without the desktop's panels and docks) of the screen that
// shows `widget` (the primary screen's when it shows on none yet), and of the
// primary screen. With no screen at all, both are 1024 x 768.
QRect FreeScreenArea(const QWidget& widget);
QRect FreeScreenArea();
// The primary screen's whole area, panels included; the same fallback.
QRect WholeScreenArea();

}  // namespace lumeo
