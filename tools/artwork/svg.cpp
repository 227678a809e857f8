/*
 * Turns Qt painter paths into SVG text. Each path's elements become move, line and cubic commands,
 * with numbers trimmed to at most two decimals. The document wraps every filled shape as a path
 * element with its colour and fill rule, in list order, so later shapes cover earlier ones.
 */
#include "tools/artwork/svg.h"

namespace lumeo::artwork {
namespace {

QByteArray Number(qreal value) {
    // Rounds to hundredths, then trims the fraction: 2.5 gives "2.50" and ends as "2.5". 10.0
    // gives "10.00" and ends as "10", because the dot stops the zero loop before it reaches the
    // integer digits.
    QByteArray text = QByteArray::number(qRound(value * 100) / 100.0, 'f', 2);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray Point(const QPainterPath::Element& element) {
    return Number(element.x) + ' ' + Number(element.y);
}

}  // namespace

QByteArray SvgPathData(const QPainterPath& path) {
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (!data.isEmpty()) data += ' ';
        switch (element.type) {
            case QPainterPath::MoveToElement:
                // Every subpath but the first is closed before the next move, and the last one
                // after the loop, so each subpath is written closed.
                if (i > 0) data += "Z ";
                data += "M " + Point(element);
                break;
            case QPainterPath::LineToElement:
                data += "L " + Point(element);
                break;
            case QPainterPath::CurveToElement:
                // A cubic curve: this element is the first control point, the next two
                // (CurveToDataElement) the second control point and the end point.
                data += "C " + Point(element) + ' ' + Point(path.elementAt(i + 1)) + ' ' + Point(path.elementAt(i + 2));
                i += 2;
                break;
            case QPainterPath::CurveToDataElement:
                break;  // consumed with its curve
        }
    }
    if (!data.isEmpty()) data += " Z";
    return data;
}

QByteArray SvgDocument(int size, const std::vector<FilledShape>& shapes) {
    const QByteArray side = QByteArray::number(size);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + ' ' + side + "\">\n";
    for (const FilledShape& shape : shapes) {
        // Any rule other than winding is written as even-odd.
        const char* rule = shape.shape.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
        svg += "  <path fill=\"" + shape.colour.name().toLatin1() + "\" fill-rule=\"" + rule + "\" d=\"" +
               SvgPathData(shape.shape) + "\"/>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace lumeo::artwork
