/*
 * Supplies the shared window chrome. Callers paint the frame and any panels onto a canvas, end
 * their painter, then pass the image to FinishWindow. FinishWindow strokes the rounded border on a
 * copy and cuts that copy to the window outline.
 */
#include "tools/artwork/window_frame.h"

#include "tools/artwork/canvas.h"
#include "tools/artwork/logo.h"
#include "tools/artwork/style.h"

namespace lumeo::artwork {

void PaintWindowFrame(QPainter& painter, int width, int height, const QString& title) {
    SetSmooth(painter);
    painter.fillRect(QRect(0, 0, width, height), QColor(kTheme));
    // The title bar covers the top 34 px of the body, with a one-pixel light line just below it.
    painter.fillRect(QRect(0, 0, width, kTitleBarHeight), QColor(kThemeDark));
    painter.fillRect(QRect(0, kTitleBarHeight, width, 1), QColor(kThemeLight));
    DrawLogo(painter, QRectF(7, 6, 22, 22));
    DrawText(painter, QRectF(36, 0, width - 80, kTitleBarHeight), title, SongFont(15, true), QColor(kPaper),
             Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintPanel(QPainter& painter, const QRectF& box, QRgb fill, QRgb frame) {
    painter.save();
    // Antialiasing is off and the rectangle shrinks by one pixel, so the one-pixel frame lands on
    // whole pixels inside the box. Save and restore give back the caller's pen, brush and hints.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(frame));
    painter.setBrush(QColor(fill));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.restore();
}

QImage FinishWindow(const QImage& image) {
    QImage framed = image;
    {
        QPainter painter(&framed);
        SetSmooth(painter);
        painter.setPen(QPen(QColor(kThemeDeep), 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel offset puts the one-pixel stroke on pixel centres along the image's edge.
        painter.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1), 4.5, 4.5);
    }
    return CutToOutline(framed, WindowOutline(image.width(), image.height()));
}

}  // namespace lumeo::artwork
