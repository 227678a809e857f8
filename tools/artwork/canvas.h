#pragma once

// Drawing helpers shared by every picture: blank canvases, text, and the two colour keys.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace lumeo::artwork {

// A canvas of the given size filled with one colour (transparent by default).
QImage NewCanvas(int width, int height, QColor fill = Qt::transparent);

// Switches on antialiased shapes and text.
void SetSmooth(QPainter& painter);

// Draws text aligned in a box (Qt::Alignment flags).
void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, QColor colour,
              int flags = Qt::AlignCenter);

// The font made smaller, a pixel at a time, until the text fits the width (never below 8 pixels).
QFont FitToWidth(QFont font, const QString& text, qreal width);

// The rounded-rectangle outline of a window of the given size.
QPainterPath WindowOutline(int width, int height, qreal radius = 5);

// Makes the white key exact: every pixel outside the outline becomes pure white and no pixel inside
// keeps pure white, so cutting the white pixels away gives exactly the outline.
QImage CutToOutline(const QImage& image, const QPainterPath& outline);

// Turns a picture drawn on a transparent ground into one on the blue key: pixels at least half
// covered become opaque in their own colour, the rest become the key. The text keeps its smooth
// inner edges and never blends into the key, so no blue fringe is left around it.
QImage FlattenOnBlueKey(const QImage& layer);

}  // namespace lumeo::artwork
