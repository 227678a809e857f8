#include "platform/window_drag.h"

#include <QMouseEvent>
#include <QWidget>

namespace lumeo {

WindowDrag::WindowDrag(QWidget& window, std::function<bool(QPoint)> grips)
    : QObject(&window), window_(window), grips_(std::move(grips)) {
    window_.installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::LeftButton || !grips_(press->position().toPoint())) return false;
            offset_ = press->globalPosition().toPoint() - window_.pos();
            dragging_ = true;
            return true;
        }
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!dragging_ || !(move->buttons() & Qt::LeftButton)) return false;
            window_.move(move->globalPosition().toPoint() - offset_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) dragging_ = false;
            return false;
        default:
            return false;
    }
}

}  // namespace lumeo
