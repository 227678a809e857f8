/*
 * Draws the small status pictures: the weather loading frames, the speech bubbles for a failed or
 * offline update, the amber warning cards, the page dots, the loading bar and the today frame.
 * Each function starts from its own transparent canvas, paints it and returns it. WeatherBubble is
 * the only caller of the two sign helpers, which draw around a centre point that the bubble
 * supplies.
 */
#include "tools/artwork/status.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tools/artwork/canvas.h"
#include "tools/artwork/style.h"

namespace lumeo::artwork {
namespace {

// The sign of a failed update: a cloud with a red cross badge.
void DrawFailedSign(QPainter& painter, const QPointF& centre) {
    QPainterPath cloud;
    cloud.addEllipse(centre + QPointF(-10, -2), 7, 7);
    cloud.addEllipse(centre + QPointF(-1, -7), 9, 9);
    cloud.addEllipse(centre + QPointF(9, -1), 7, 7);
    cloud.addRoundedRect(QRectF(centre.x() - 17, centre.y() - 2, 33, 9), 4.5, 4.5);
    // QPainterPath fills odd-even by default, which would leave the overlaps of the circles and
    // the base hollow; winding fill makes the cloud one solid shape.
    cloud.setFillRule(Qt::WindingFill);
    painter.fillPath(cloud, QColor(kTheme));
    const QPointF badge = centre + QPointF(12, 6);
    painter.setPen(QPen(QColor(kPaper), 1.5));
    painter.setBrush(QColor(kRed));
    painter.drawEllipse(badge, 6.5, 6.5);
    painter.setPen(QPen(QColor(kPaper), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(badge + QPointF(-2.5, -2.5), badge + QPointF(2.5, 2.5));
    painter.drawLine(badge + QPointF(2.5, -2.5), badge + QPointF(-2.5, 2.5));
}

// The sign of no connection: the signal arcs, struck through in red.
void DrawOfflineSign(QPainter& painter, const QPointF& centre) {
    painter.setPen(QPen(QColor(kTheme), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF base = centre + QPointF(0, 9);
    for (const qreal radius : {6.0, 11.0, 16.0}) {
        // Qt angles are in sixteenths of a degree, so each arc starts at 45 degrees and spans 90,
        // giving the upper quarter centred above the base dot.
        painter.drawArc(QRectF(base.x() - radius, base.y() - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kTheme));
    painter.drawEllipse(base, 2.4, 2.4);
    // The wider paper-coloured line is drawn first and the red one over it, so a white edge
    // separates the strike from the arcs.
    painter.setPen(QPen(QColor(kPaper), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-12, -9), centre + QPointF(12, 11));
    painter.setPen(QPen(QColor(kRed), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-12, -9), centre + QPointF(12, 11));
}

}  // namespace

QImage WeatherLoadingFrame(int frame) {
    QImage image = NewCanvas(50, 20);
    QPainter painter(&image);
    SetSmooth(painter);
    painter.setPen(QPen(WithAlpha(kThemeLight, 200), 1));
    painter.setBrush(WithAlpha(kThemeDeep, 225));
    // The half-pixel inset keeps the 1-pixel pen inside the 50 x 20 canvas. A radius of 9.5, half
    // the 19-pixel height, makes the ends fully round.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 49, 19), 9.5, 9.5);
    // The last frame shows the caption instead of dots; frames 1 to kLoadingFrames - 1 each light
    // one dot.
    if (frame == kLoadingFrames) {
        DrawText(painter, QRectF(0, 0, 50, 20), QStringLiteral("天气加载中"), SongFont(9), QColor(kPaper));
        return image;
    }
    painter.setPen(Qt::NoPen);
    for (int dot = 1; dot < kLoadingFrames; ++dot) {
        const bool lit = dot == frame;
        painter.setBrush(QColor(lit ? kGold : kThemeLight));
        // Dot 1 sits at x = 25 - 13.5 = 11.5, and each later dot is 9 pixels further right; the
        // lit dot is drawn larger.
        painter.drawEllipse(QPointF(25 + (dot - 2.5) * 9, 10), lit ? 3.2 : 2.4, lit ? 3.2 : 2.4);
    }
    return image;
}

QImage WeatherBubble(BubbleSign sign, const QString& first_line, const QString& second_line) {
    QImage image = NewCanvas(120, 120);
    QPainter painter(&image);
    SetSmooth(painter);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 3, 114, 92), 14, 14);
    QPainterPath tail;
    tail.moveTo(24, 90);
    tail.lineTo(46, 90);
    tail.lineTo(14, 116);
    tail.closeSubpath();
    // The tail triangle is merged into the rounded body, so a single outline is shadowed and
    // stroked without a seam.
    bubble = bubble.united(tail);
    // A soft shadow, then the bubble itself.
    painter.fillPath(bubble.translated(1.5, 2), WithAlpha(kThemeDeep, 70));
    painter.setPen(QPen(QColor(kTheme), 2));
    painter.setBrush(QColor(kPaper));
    painter.drawPath(bubble);

    const QPointF sign_centre(60, 26);
    if (sign == BubbleSign::kFailed) {
        DrawFailedSign(painter, sign_centre);
    } else {
        DrawOfflineSign(painter, sign_centre);
    }
    // The text is fitted to 104 pixels although its box is 114 wide, which leaves about 5 pixels
    // on each side inside the bubble.
    constexpr qreal kTextWidth = 104;
    DrawText(painter, QRectF(3, 44, 114, 22), first_line, FitToWidth(SongFont(15, true), first_line, kTextWidth),
             QColor(kRed));
    DrawText(painter, QRectF(3, 66, 114, 22), second_line, FitToWidth(SongFont(15, true), second_line, kTextWidth),
             QColor(kInk));
    return image;
}

QImage WarningCard(const QString& message, const QString& hint) {
    QImage image = NewCanvas(280, 60);
    QPainter painter(&image);
    SetSmooth(painter);
    painter.setPen(QPen(QColor(kAmber), 1.5));
    painter.setBrush(QColor(kAmberPale));
    // With a 1.5-pixel pen the stroke reaches 0.75 + 278.5 + 0.75 = 280, exactly the canvas width,
    // so the border is not clipped.
    painter.drawRoundedRect(QRectF(0.75, 0.75, 278.5, 58.5), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kAmber));
    painter.drawEllipse(QPointF(30, 30), 15, 15);
    DrawText(painter, QRectF(15, 15, 30, 30), QStringLiteral("!"), SansFont(20, true), QColor(kPaper));
    const QRectF message_box(56, 8, 216, 24);
    const QRectF hint_box(56, 32, 216, 20);
    DrawText(painter, message_box, message, FitToWidth(SongFont(15, true), message, message_box.width()), QColor(kInk),
             Qt::AlignLeft | Qt::AlignVCenter);
    DrawText(painter, hint_box, hint, FitToWidth(SongFont(12), hint, hint_box.width()), QColor(kThemeDeep),
             Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage PageMarker(bool current) {
    QImage image = NewCanvas(20, 20);
    QPainter painter(&image);
    SetSmooth(painter);
    painter.setPen(QPen(WithAlpha(kPaper, 150), 1));
    painter.setBrush(QColor(current ? kRed : kDarkMarker));
    painter.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    return image;
}

QImage LoadingBar() {
    QImage image = NewCanvas(220, 1);
    QPainter painter(&image);
    QLinearGradient glow(0, 0, 220, 0);
    glow.setColorAt(0, WithAlpha(kGold, 0));
    glow.setColorAt(0.5, QColor(kGold));
    glow.setColorAt(1, WithAlpha(kGold, 0));
    painter.fillRect(image.rect(), glow);
    return image;
}

QImage TodayMarker() {
    QImage image = NewCanvas(53, 28);
    QPainter painter(&image);
    SetSmooth(painter);
    painter.setPen(QPen(QColor(kGold), 1.5));
    painter.setBrush(WithAlpha(kPaper, 50));
    // As on the warning card, 0.75 + 51.5 + 0.75 = 53 and 0.75 + 26.5 + 0.75 = 28, so the border
    // fills the canvas from edge to edge.
    painter.drawRoundedRect(QRectF(0.75, 0.75, 51.5, 26.5), 5, 5);
    return image;
}

}  // namespace lumeo::artwork
