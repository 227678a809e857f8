/*
 * Builds the window pictures at fixed sizes. Each framed window paints the shared frame, or its
 * own title band, in a scoped painter and adds panels and rules where its controls sit. Once that
 * painter has ended, the image goes to FinishWindow for the border and the outline. The calendar
 * background instead is painted onto an image made opaque and is never cut.
 */
#include "tools/artwork/windows.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "tools/artwork/canvas.h"
#include "tools/artwork/logo.h"
#include "tools/artwork/style.h"
#include "tools/artwork/window_frame.h"

namespace lumeo::artwork {

QImage MainShape() {
    QImage image = NewCanvas(400, 288);
    {
        QPainter painter(&image);
        SetSmooth(painter);
        painter.fillRect(image.rect(), QColor(kThemeDark));
        // A faint one-pixel line at y 35 marks the bottom of the 36 px title band.
        painter.fillRect(QRect(0, 35, 400, 1), WithAlpha(kThemeLight, 120));
        DrawLogo(painter, QRectF(8, 6, 24, 24));
        const QString name = QStringLiteral("Lumeo");
        const QFont name_font = SansFont(16, true);
        DrawText(painter, QRectF(40, 0, 200, 36), name, name_font, QColor(kPaper), Qt::AlignLeft | Qt::AlignVCenter);
        // The subtitle starts 8 px after the measured width of the name in its own font, so it
        // follows the name at the same gap whatever face is installed.
        const qreal subtitle_x = 40 + QFontMetricsF(name_font).horizontalAdvance(name) + 8;
        DrawText(painter, QRectF(subtitle_x, 1, 200, 36), QStringLiteral("农历万年历"), SongFont(13),
                 QColor(kThemePale), Qt::AlignLeft | Qt::AlignVCenter);
        // The page frame around the tab control (5, 37, 390 x 220).
        PaintPanel(painter, QRectF(4, 36, 392, 222), kTheme, kThemeDeep);
        // A quiet divider between the program's tools and the system tools of the row at y 260.
        painter.fillRect(QRect(256, 263, 1, 19), WithAlpha(kThemeLight, 160));
    }
    return FinishWindow(image);
}

QImage CalendarBackground() {
    QImage image = NewCanvas(390, 220);
    QPainter painter(&image);
    SetSmooth(painter);
    QLinearGradient ground(0, 0, 0, 220);
    ground.setColorAt(0, QColor(kThemeDark));
    ground.setColorAt(1, QColor(kThemeDeep));
    painter.fillRect(image.rect(), ground);

    // A pale full moon with faint halos in the upper right, behind the weather corner.
    const QPointF moon(338, 46);
    painter.setPen(Qt::NoPen);
    // The halos are drawn largest first, at radii 66, 48 and 30. Each is translucent, so the tone
    // builds up where they overlap toward the middle, before the moon disc of radius 24 goes on
    // top.
    for (int ring = 2; ring >= 0; --ring) {
        const qreal radius = 30 + ring * 18;
        painter.setBrush(WithAlpha(kThemeLight, 22));
        painter.drawEllipse(moon, radius, radius);
    }
    painter.setBrush(WithAlpha(kThemePale, 70));
    painter.drawEllipse(moon, 24, 24);

    // Two layers of low hills along the bottom, a shade lighter than the ground.
    for (const auto& [base, alpha] : {std::pair{188.0, 26}, std::pair{200.0, 34}}) {
        QPainterPath hills;
        hills.moveTo(0, 220);
        hills.lineTo(0, base + 10);
        hills.cubicTo(70, base - 14, 120, base + 16, 200, base);
        hills.cubicTo(260, base - 12, 320, base - 22, 390, base - 4);
        hills.lineTo(390, 220);
        hills.closeSubpath();
        painter.fillPath(hills, WithAlpha(kThemeLight, alpha));
    }
    // Converting to RGB32 drops the alpha channel, so the background is fully opaque.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage SettingsShape() {
    constexpr int kWidth = 300;
    constexpr int kHeight = 520;
    QImage image = NewCanvas(kWidth, kHeight);
    {
        QPainter painter(&image);
        PaintWindowFrame(painter, kWidth, kHeight, QStringLiteral("个性设置"));
        // Thirteen rows of 30 pixels from y 40; faint rules between them.
        for (int row = 1; row < 13; ++row) {
            // Each rule lies 3 px above the start of rows 1 to 12, so the first is at y 67 and the
            // last at y 397.
            painter.fillRect(QRect(10, 40 + row * 30 - 3, kWidth - 20, 1), WithAlpha(kThemeLight, 110));
        }
        // Buttons and status line below the rows.
        painter.fillRect(QRect(0, 440, kWidth, kHeight - 440), QColor(kThemeDark));
        painter.fillRect(QRect(0, 440, kWidth, 1), QColor(kThemeLight));
    }
    return FinishWindow(image);
}

QImage AlmanacShape() {
    constexpr int kWidth = 880;
    constexpr int kHeight = 600;
    QImage image = NewCanvas(kWidth, kHeight);
    {
        QPainter painter(&image);
        PaintWindowFrame(painter, kWidth, kHeight, QStringLiteral("择吉黄历"));
        PaintPanel(painter, QRectF(2, 37, 592, 534), kPaper, kThemeDeep);        // the page text
        PaintPanel(painter, QRectF(606, 37, 272, 272), kThemeDeep, kThemeDeep);  // the chart
        PaintPanel(painter, QRectF(605, 311, 272, 187), kPaper, kThemeDeep);     // the month calendar
        PaintPanel(painter, QRectF(605, 500, 272, 58), kThemeDark, kThemeDeep);  // the day and hour boxes
    }
    return FinishWindow(image);
}

QImage NoteShape() {
    constexpr int kWidth = 280;
    constexpr int kHeight = 400;
    QImage image = NewCanvas(kWidth, kHeight);
    {
        QPainter painter(&image);
        PaintWindowFrame(painter, kWidth, kHeight, QStringLiteral("便签"));
        PaintPanel(painter, QRectF(5, 38, 270, 356), kNotePaper, kThemeDeep);
    }
    return FinishWindow(image);
}

QImage MessageBackground(const QString& title) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 260;
    QImage image = NewCanvas(kWidth, kHeight);
    {
        QPainter painter(&image);
        PaintWindowFrame(painter, kWidth, kHeight, title);
        // The paper panel runs from y 39 to 231, leaving the strip below for the program's name at
        // the right.
        PaintPanel(painter, QRectF(5, 39, 310, 192), kPaper, kThemeDeep);
        DrawText(painter, QRectF(10, 234, kWidth - 20, 22), QStringLiteral("Lumeo"), SansFont(11, true),
                 QColor(kThemePale), Qt::AlignRight | Qt::AlignVCenter);
    }
    return FinishWindow(image);
}

QImage AboutBackground(const QString& title) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 360;
    QImage image = NewCanvas(kWidth, kHeight);
    {
        QPainter painter(&image);
        PaintWindowFrame(painter, kWidth, kHeight, title);
        SetSmooth(painter);
        // The mark and the program's name above the three links (y 187 to 263).
        DrawLogo(painter, QRectF(128, 50, 64, 64));
        DrawText(painter, QRectF(0, 120, kWidth, 30), QStringLiteral("Lumeo"), SansFont(22, true), QColor(kPaper));
        DrawText(painter, QRectF(0, 150, kWidth, 24), QStringLiteral("农历万年历 · 择吉黄历"), SongFont(13),
                 QColor(kThemePale));
        // The panel spans y 180 to 270, a few pixels around the links.
        PaintPanel(painter, QRectF(12, 180, kWidth - 24, 90), kThemeDark, kThemeLight);
        // A rule above the developer line at y 293.
        painter.fillRect(QRect(20, 284, kWidth - 40, 1), WithAlpha(kThemeLight, 160));
    }
    return FinishWindow(image);
}

}  // namespace lumeo::artwork
