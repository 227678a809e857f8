#include "tools/artwork/logo.h"

#include <QFontMetricsF>

#include "tools/artwork/canvas.h"
#include "tools/artwork/style.h"

namespace lumeo::artwork {
namespace {

// The text's outline centred in a box, placed as QPainter::drawText places a centred line.
QPainterPath CentredText(const QRectF& box, const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal left = box.center().x() - metrics.horizontalAdvance(text) / 2;
    const qreal baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    QPainterPath outline;
    outline.addText(QPointF(left, baseline), font, text);
    return outline;
}

}  // namespace

std::vector<FilledShape> LogoLayers(const QRectF& box) {
    const qreal s = box.width();
    const qreal radius = s * 0.22;

    // Tile: the theme colour, a darker lower band for depth.
    QPainterPath tile;
    tile.addRoundedRect(box, radius, radius);
    QPainterPath band_box;
    band_box.addRect(QRectF(box.left(), box.top() + s * 0.78, s, s * 0.22));

    // Crescent in the upper right: a gold disc with a tile-coloured disc cut out of it.
    const QPointF moon(box.left() + s * 0.74, box.top() + s * 0.25);
    const qreal moon_radius = s * 0.14;
    QPainterPath disc;
    disc.addEllipse(moon, moon_radius, moon_radius);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(s * 0.07, -s * 0.05), moon_radius * 0.9, moon_radius * 0.9);

    // The character, in paper white.
    const QRectF glyph(box.left(), box.top() + s * 0.12, s * 0.86, s * 0.86);
    const QFont font = SongFont(qMax(6, qRound(s * 0.62)), true);

    return {
        {tile, QColor(kTheme)},
        {tile.intersected(band_box), QColor(kThemeDark)},
        {disc.subtracted(bite), QColor(kGold)},
        {CentredText(glyph, QStringLiteral("历"), font), QColor(kPaper)},
    };
}

void DrawLogo(QPainter& painter, const QRectF& box) {
    painter.save();
    SetSmooth(painter);
    for (const FilledShape& layer : LogoLayers(box)) painter.fillPath(layer.shape, layer.colour);
    painter.restore();
}

QImage LogoIcon(int size) {
    QImage image = NewCanvas(size, size);
    QPainter painter(&image);
    DrawLogo(painter, QRectF(0, 0, size, size));
    return image;
}

QByteArray LogoSvg(int size) {
    return SvgDocument(size, LogoLayers(QRectF(0, 0, size, size)));
}

}  // namespace lumeo::artwork
