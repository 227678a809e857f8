#pragma once

// The common frame of the frameless windows: a rounded theme-coloured body, a title bar with the
// logo and the window's title, panels behind the controls, and the white-key cut.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRgb>
#include <QString>

namespace lumeo::artwork {

inline constexpr int kTitleBarHeight = 34;

// Paints the body and the title bar of a window of the given size.
void PaintWindowFrame(QPainter& painter, int width, int height, const QString& title);

// A flat panel with a one-pixel frame, behind a control of the window.
void PaintPanel(QPainter& painter, const QRectF& box, QRgb fill, QRgb frame);

// Draws the window's border and cuts the outline with the white key; the painter on the image
// must have ended.
QImage FinishWindow(const QImage& image);

}  // namespace lumeo::artwork
