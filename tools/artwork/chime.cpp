#include "tools/artwork/chime.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "tools/artwork/canvas.h"
#include "tools/artwork/style.h"

namespace lumeo::artwork {

QImage ChimePicture(int hour) {
    constexpr int kWidth = 140;
    constexpr int kHeight = 60;
    const QString text = QStringLiteral("%1 : 00").arg(hour, 2, 10, QLatin1Char('0'));
    const QFont font = SansFont(32, true);

    // The text as an outline, centred on its ink so that every hour sits in the same place.
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF ink = glyphs.boundingRect();
    glyphs.translate(kWidth / 2.0 - ink.center().x(), kHeight / 2.0 - ink.center().y());

    // Drawn on a transparent layer with a dark rim, then set hard onto the key.
    QImage layer = NewCanvas(kWidth, kHeight);
    {
        QPainter painter(&layer);
        SetSmooth(painter);
        painter.setPen(QPen(QColor(kUmber), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(glyphs);
        painter.fillPath(glyphs, QColor(kGold));
    }
    return FlattenOnBlueKey(layer);
}

}  // namespace lumeo::artwork
