#include "tools/artwork/logo.h"

#include <QPainterPath>

#include "tools/artwork/canvas.h"
#include "tools/artwork/style.h"

namespace lumeo::artwork {

void DrawLogo(QPainter& painter, const QRectF& box) {
    painter.save();
    SetSmooth(painter);
    const qreal s = box.width();
    const qreal radius = s * 0.22;

    // Tile: the theme colour, a darker lower band for depth.
    QPainterPath tile;
    tile.addRoundedRect(box, radius, radius);
    painter.fillPath(tile, QColor(kTheme));
    painter.setClipPath(tile);
    painter.fillRect(QRectF(box.left(), box.top() + s * 0.78, s, s * 0.22), QColor(kThemeDark));
    painter.setClipping(false);

    // Crescent in the upper right: a gold disc with a tile-coloured disc cut out of it.
    const QPointF moon(box.left() + s * 0.74, box.top() + s * 0.25);
    const qreal moon_radius = s * 0.14;
    QPainterPath disc;
    disc.addEllipse(moon, moon_radius, moon_radius);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(s * 0.07, -s * 0.05), moon_radius * 0.9, moon_radius * 0.9);
    painter.fillPath(disc.subtracted(bite), QColor(kGold));

    // The character, in paper white.
    const QRectF glyph(box.left(), box.top() + s * 0.12, s * 0.86, s * 0.86);
    DrawText(painter, glyph, QStringLiteral("历"), SongFont(qMax(6, qRound(s * 0.62)), true), QColor(kPaper));
    painter.restore();
}

QImage LogoIcon(int size) {
    QImage image = NewCanvas(size, size);
    QPainter painter(&image);
    DrawLogo(painter, QRectF(0, 0, size, size));
    return image;
}

}  // namespace lumeo::artwork
