#pragma once

// The program's mark: a theme-blue tile with a golden crescent and the character 历.
// Used by the icons and in the title bars of the windows.

#include <QPainter>
#include <QRectF>

namespace lumeo::artwork {

void DrawLogo(QPainter& painter, const QRectF& box);

}  // namespace lumeo::artwork
