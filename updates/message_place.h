#pragma once
// Where the message window "vomraXiaoXi" opens: at the screen's right edge,
// 3 pixels above the main window when that is visible, else 40 pixels above
// the screen's bottom edge.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace lumeo {

inline constexpr QSize kMessageWindowSize{320, 260};

// `visibleMainWindow` is the main window's frame while it is visible.
QPoint MessageWindowPlace(const QRect& screen, const std::optional<QRect>& visibleMainWindow);

}  // namespace lumeo
