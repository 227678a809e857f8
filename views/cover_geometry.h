#pragma once
// How a background picture covers the calendar box: scaled, keeping its
// aspect ratio, to the smallest size that fills the whole box, and centred,
// so that what overhangs is cut evenly from both sides. A photo of any size
// shows its middle, never just a corner.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

namespace lumeo {

class AnimationBox;

inline constexpr QSize kCalendarBoxSize{390, 220};  // wnlbox, which the backdrop covers

struct CoverGeometry {
    QSize scaledSize;  // the picture scaled to cover the area
    QRect sourceRect;  // the part of the scaled picture that the area shows, of the area's size
};

// For a picture of `picture` pixels and an area of `area` pixels. An empty
// picture or area gives the area itself, unscaled.
CoverGeometry CoverArea(QSize picture, QSize area);

// `picture` as it covers the calendar box: scaled smoothly and cut to the box.
QPixmap CoveringBackdrop(const QImage& picture);

// The dark outline of the calendar box's texts over a user's picture, readable on a light picture as on a dark one.
inline const QColor kBackdropTextOutline{0, 0, 0, 170};

// Shows the user's `picture` covering `wnlbox`, its texts outlined.
void ShowUserBackdrop(AnimationBox& wnlbox, const QImage& picture);

}  // namespace lumeo
