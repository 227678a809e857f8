#include "platform/hint_balloon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace lumeo {
namespace {

constexpr int kTailHeight = 10;
constexpr int kTextWidth = 240;
constexpr int kCornerRadius = 6;

}  // namespace

HintBalloon::HintBalloon(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint),
      label_(new QLabel(this)),
      displayTimer_(new QTimer(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setFixedWidth(kTextWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8 + kTailHeight);
    layout->addWidget(label_);
    displayTimer_->setSingleShot(true);
    connect(displayTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void HintBalloon::showAt(const QPoint& screenPoint, const QString& text, int displayMs) {
    label_->setText(text);
    adjustSize();
    tail_ = screenPoint;
    // The balloon stands above the point, its tail near its right end, kept on the screen.
    QPoint topLeft(screenPoint.x() - width() + 30, screenPoint.y() - height());
    if (const QScreen* screen = QGuiApplication::screenAt(screenPoint)) {
        const QRect area = screen->geometry();
        topLeft.setX(qBound(area.left(), topLeft.x(), area.right() - width() + 1));
        topLeft.setY(qMax(area.top(), topLeft.y()));
    }
    move(topLeft);
    // The mask cuts the shape where no compositor makes the unpainted pixels transparent.
    setMask(QRegion(outline().toFillPolygon().toPolygon()));
    show();
    displayTimer_->start(displayMs);
}

QString HintBalloon::text() const {
    return label_->text();
}

QPainterPath HintBalloon::outline() const {
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - kTailHeight);
    const double tailX = qBound(body.left() + 12, double(mapFromGlobal(tail_).x()), body.right() - 12);
    QPainterPath path;
    path.addRoundedRect(body, kCornerRadius, kCornerRadius);
    QPainterPath tail;
    tail.moveTo(tailX - 8, body.bottom() - 1);
    tail.lineTo(tailX, body.bottom() + kTailHeight);
    tail.lineTo(tailX + 2, body.bottom() - 1);
    tail.closeSubpath();
    return path.united(tail);
}

void HintBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x25, 0x83, 0xAB));
    painter.setBrush(QColor(255, 255, 225));
    painter.drawPath(outline());
}

void HintBalloon::mousePressEvent(QMouseEvent*) {
    displayTimer_->stop();
    hide();
}

}  // namespace lumeo
