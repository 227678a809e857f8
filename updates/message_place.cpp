/*
 * Computes the message window's top-left point on a given screen.
 */
#include "updates/message_place.h"

namespace lumeo {

QPoint MessageWindowPlace(const QRect& screen, const std::optional<QRect>& visibleMainWindow) {
    // Example: screen x 0 and width 1920 give x = 1920 - 320 = 1600.
    const int x = screen.x() + screen.width() - kMessageWindowSize.width();
    if (visibleMainWindow) return {x, visibleMainWindow->top() - kMessageWindowSize.height() - 3};
    return {x, screen.y() + screen.height() - kMessageWindowSize.height() - 40};
}

}  // namespace lumeo
