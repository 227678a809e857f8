/*
 * Provides the low-level drawing steps that the picture functions use: blank premultiplied
 * canvases, a smooth painter setup, boxed text and a shrink-to-fit font. It also provides two
 * keyed finishes. CutToOutline snaps a window picture to a hard rounded outline against the white
 * key, and FlattenOnBlueKey hardens a transparent layer onto the blue key. Both end in RGB32, so
 * only the key colour marks what is cut away.
 */
#include "tools/artwork/canvas.h"

#include <QFontMetricsF>

#include "tools/artwork/style.h"

namespace lumeo::artwork {
namespace {

// The colour that replaces pure white inside a shape: the nearest one that is not the key.
constexpr QRgb kNearWhite = qRgb(0xFE, 0xFE, 0xFE);

}  // namespace

QImage NewCanvas(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void SetSmooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, QColor colour, int flags) {
    // Saving and restoring the painter leaves the caller's font and pen as they were once the text
    // is drawn.
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
    painter.restore();
}

QFont FitToWidth(QFont font, const QString& text, qreal width) {
    constexpr int kSmallest = 8;
    // Each pass shrinks the font by one pixel and measures again, so a 15-pixel font stops at 8
    // even if the text is still too wide. A font sized in points reports a pixel size of -1, so it
    // is returned unchanged.
    while (font.pixelSize() > kSmallest && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

QPainterPath WindowOutline(int width, int height, qreal radius) {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, width, height), radius, radius);
    return outline;
}

QImage CutToOutline(const QImage& picture, const QPainterPath& outline) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The inside is decided by a hard-edged fill of the outline, as the window cut is.
    QImage inside(image.size(), QImage::Format_ARGB32_Premultiplied);
    inside.fill(Qt::transparent);
    {
        QPainter painter(&inside);
        // With antialiasing off, every mask pixel is either fully inside or fully outside, with no
        // partial coverage at the rounded corners.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(outline, Qt::black);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* mask = reinterpret_cast<const QRgb*>(inside.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(mask[x]) == 0) {
                row[x] = kWhiteKey;
            } else if (row[x] == kWhiteKey || qAlpha(row[x]) != 0xFF) {
                // Inside the window every pixel is opaque and none is the key.
                const QRgb opaque = QColor::fromRgba(qUnpremultiply(row[x])).rgb();
                row[x] = opaque == kWhiteKey ? kNearWhite : opaque;
            }
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage FlattenOnBlueKey(const QImage& layer) {
    QImage flat = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < flat.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            // In unpremultiplied ARGB32, OR-ing in 0xFF000000 sets alpha to 255 and keeps the
            // colour. A pixel with alpha 0x80 is kept, while one with 0x7F becomes the key.
            row[x] = qAlpha(row[x]) >= 0x80 ? (row[x] | 0xFF000000u) : kBlueKey;
        }
    }
    return flat.convertToFormat(QImage::Format_RGB32);
}

}  // namespace lumeo::artwork
