#pragma once
// Work that the first sight of a window does not need, held back until the
// window is on the screen: the window shows first, the rest follows at once.

#include <QWidget>
#include <functional>

namespace lumeo {

// Runs `work` once on the UI thread, in the event loop turn after `window`'s
// first paint; never when the window is destroyed first.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace lumeo
