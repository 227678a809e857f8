#pragma once

// Vector output: filled shapes written as an SVG document of paths, so that the result looks
// the same wherever it is shown, whatever fonts the viewer has.

#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <vector>

namespace lumeo::artwork {

struct FilledShape {
    QPainterPath shape;
    QColor colour;
};

// The path as SVG path data ("M x y L x y C ... Z"), coordinates rounded to 1/100.
QByteArray SvgPathData(const QPainterPath& path);

// A square SVG document of the given size with the shapes filled in order.
QByteArray SvgDocument(int size, const std::vector<FilledShape>& shapes);

}  // namespace lumeo::artwork
