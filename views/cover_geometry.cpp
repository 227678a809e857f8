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
    // The part of the picture that shows is cut first and only it is scaled: a
    // thin strip blown up whole to cover the box would take gigabytes.
    const double xScale = static_cast<double>(cover.scaledSize.width()) / std::max(1, picture.width());
    const double yScale = static_cast<double>(cover.scaledSize.height()) / std::max(1, picture.height());
    const QRect shown = QRect(static_cast<int>(cover.sourceRect.x() / xScale), static_cast<int>(cover.sourceRect.y() / yScale),
                              std::max(1, static_cast<int>(std::lround(cover.sourceRect.width() / xScale))),
                              std::max(1, static_cast<int>(std::lround(cover.sourceRect.height() / yScale))))
                            .intersected(picture.rect());
    return QPixmap::fromImage(
        picture.copy(shown).scaled(kCalendarBoxSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ShowUserBackdrop(AnimationBox& wnlbox, const QImage& picture) {
    wnlbox.setBackground(CoveringBackdrop(picture));
    wnlbox.setTextOutline(kBackdropTextOutline);
}

}  // namespace lumeo
