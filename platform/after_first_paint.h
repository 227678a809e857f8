#pragma once
// Work that the first sight of a window does not need, held back until the
// window is on the screen: the window shows first, the rest follows at once.

#include <QWidget>
#include <chrono>
#include <functional>

namespace lumeo {

// How long work waits for a first paint that does not come (a window placed
// off the screen is never painted) before it runs all the same.
inline constexpr std::chrono::milliseconds kFirstPaintLatest{2000};

// Runs `work` once on the UI thread, in the event loop turn after `window`'s
// first paint, or `latest` after this call when no paint came by then; never
// when the window is destroyed first.
void AfterFirstPaint(QWidget& window, std::function<void()> work,
                     std::chrono::milliseconds latest = kFirstPaintLatest);

}  // namespace lumeo
