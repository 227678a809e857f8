#include "views/cover_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/animation_box.h"

namespace lumeo {

CoverGeometry CoverArea(QSize picture, QSize area) {
    if (picture.isEmpty() || area.isEmpty()) return {area, QRect(QPoint(0, 0), area)};
    // The larger of the two ratios fills both directions; the other side overhangs.
    const double scale = std::max(static_cast<double>(area.width()) / picture.width(),
                                  static_cast<double>(area.height()) / picture.height());
    // Rounded, but never short of the area by a pixel.
    const QSize scaled(std::max(area.width(), static_cast<int>(std::lround(picture.width() * scale))),
                       std::max(area.height(), static_cast<int>(std::lround(picture.height() * scale))));
    const QPoint offset((scaled.width() - area.width()) / 2, (scaled.height() - area.height()) / 2);
    return {scaled, QRect(offset, area)};
}

QPixmap CoveringBackdrop(const QImage& picture) {
    if (picture.size() == kCalendarBoxSize) return QPixmap::fromImage(picture);
    const CoverGeometry cover = CoverArea(picture.size(), kCalendarBoxSize);
    return QPixmap::fromImage(
        picture.scaled(cover.scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(cover.sourceRect));
}

void ShowUserBackdrop(AnimationBox& wnlbox, const QImage& picture) {
    wnlbox.setBackground(CoveringBackdrop(picture));
    wnlbox.setTextOutline(kBackdropTextOutline);
}

}  // namespace lumeo
