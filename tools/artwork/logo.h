#pragma once

// The program's mark: a theme-blue tile with a golden crescent and the character 历.
// Used by the icons and in the title bars of the windows.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <vector>

#include "tools/artwork/svg.h"

namespace lumeo::artwork {

// The mark's shapes for a square box, bottom first: tile, lower band, crescent, character.
// The character is an outline, so the raster icons and the scalable one are the same drawing.
std::vector<FilledShape> LogoLayers(const QRectF& box);

void DrawLogo(QPainter& painter, const QRectF& box);

// The logo alone on a transparent square: the application and tray icons.
QImage LogoIcon(int size);

// The logo as an SVG document of the given nominal size: the scalable application icon.
QByteArray LogoSvg(int size);

}  // namespace lumeo::artwork
