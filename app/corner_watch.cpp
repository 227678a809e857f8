#include "app/corner_watch.h"

namespace lumeo {

QPoint MainWindowCornerPosition(QSize screen, QSize window) {
    return {screen.width() - window.width(), screen.height() - window.height() - 40};
}

bool InReappearCorner(QPoint pointer, const QRect& window) {
    return pointer.x() > window.x() + window.width() - 100 && pointer.y() > window.y() + window.height();
}

bool LeftAcrossLeftOrTop(QPoint pointer, const QRect& window) {
    return pointer.x() < window.x() + 1 || pointer.y() < window.y() + 1;
}

QPoint HidingHintPoint(QSize screen) {
    return {screen.width() - 60, screen.height() - 35};
}

}  // namespace lumeo
