#include "platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lumeo {

QPoint KeptInside(const QRect& window, const QRect& area) {
    const int left = std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width()));
    const int top = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height()));
    return {left, top};
}

QPoint LeftOfBottomAligned(const QRect& anchor, const QSize& size, const QRect& area) {
    const QPoint beside(anchor.left() - size.width() - 1, anchor.bottom() + 1 - size.height());
    return KeptInside(QRect(beside, size), area);
}

QPoint NextTo(const QRect& anchor, const QSize& size, const QRect& area) {
    const bool upper = anchor.center().y() < area.center().y();
    const QPoint place(anchor.left(), upper ? anchor.bottom() + 1 : anchor.top() - size.height());
    return KeptInside(QRect(place, size), area);
}

namespace {

// What the program takes for the screen when none answers.
constexpr QRect kNoScreenArea(0, 0, 1024, 768);

QRect FreeAreaOf(const QScreen* screen) {
    return screen != nullptr ? screen->availableGeometry() : kNoScreenArea;
}

}  // namespace

QRect FreeScreenArea(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return FreeAreaOf(screen != nullptr ? screen : QGuiApplication::primaryScreen());
}

QRect FreeScreenArea() {
    return FreeAreaOf(QGuiApplication::primaryScreen());
}

QRect WholeScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : kNoScreenArea;
}

}  // namespace lumeo
