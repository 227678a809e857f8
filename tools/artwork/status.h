#pragma once

// Transient pictures of the pages: the weather's loading frames and bubbles, the warnings, the
// page markers, the loading bar and the today marker of the month grid.

#include <QImage>
#include <QString>

namespace lumeo::artwork {

inline constexpr int kLoadingFrames = 5;

// Frame 1..4: a row of dots with one lit; frame 5 reads 天气加载中. 50 x 20.
QImage WeatherLoadingFrame(int frame);

enum class BubbleSign { kFailed, kOffline };

// A speech bubble with a sign and two lines of text, 120 x 120.
QImage WeatherBubble(BubbleSign sign, const QString& first_line, const QString& second_line);

// A warning card with two lines, 280 x 60.
QImage WarningCard(const QString& message, const QString& hint);

QImage PageMarker(bool current);  // 20 x 20
QImage LoadingBar();              // 220 x 1
QImage TodayMarker();             // 53 x 28

}  // namespace lumeo::artwork
