#pragma once

// The program's mark: a theme-blue tile with a golden crescent and the character 历.
// Used by the icons and in the title bars of the windows.

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace lumeo::artwork {

void DrawLogo(QPainter& painter, const QRectF& box);

// The logo alone on a transparent square: the application and tray icons.
QImage LogoIcon(int size);

}  // namespace lumeo::artwork
