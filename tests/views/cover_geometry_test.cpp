#include "views/cover_geometry.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

TEST(CoverGeometry, ThePictureCoversTheBoxKeepingItsShapeAndShowsItsMiddle) {
    const QSize box(390, 220);
    const struct {
        QSize picture;
        QSize scaled;
        QRect source;
    } cases[] = {
        {{800, 600}, {390, 293}, {0, 36, 390, 220}},     // wider box than photo: the top and bottom go
        {{1920, 1080}, {391, 220}, {0, 0, 390, 220}},    // almost the box's shape
        {{100, 400}, {390, 1560}, {0, 670, 390, 220}},   // a tall strip, enlarged
        {{3900, 1100}, {780, 220}, {195, 0, 390, 220}},  // a wide strip: the sides go
        {{390, 220}, {390, 220}, {0, 0, 390, 220}},      // the box's own size: untouched
        {{0, 0}, {390, 220}, {0, 0, 390, 220}},          // no picture
    };
    for (const auto& c : cases) {
        const CoverGeometry cover = CoverArea(c.picture, box);
        EXPECT_EQ(cover.scaledSize, c.scaled) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(cover.sourceRect, c.source) << c.picture.width() << "x" << c.picture.height();
        // Whatever the picture, the box is filled and the shown part lies inside the scaled picture.
        EXPECT_TRUE(QRect(QPoint(0, 0), cover.scaledSize).contains(cover.sourceRect));
    }
}

// Only the part that shows is scaled: a strip of one pixel by 100,000 covers the box from a
// sliver of itself, and the result is the box, whatever the picture's shape.
TEST(CoverGeometry, TheBackdropIsTheBoxFromTheMiddleOfAnyPicture) {
    QImage strip(1, 100000, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    for (int y = 49990; y < 50010; ++y) strip.setPixel(0, y, qRgb(255, 0, 0));
    EXPECT_EQ(CoveringBackdrop(strip).size(), kCalendarBoxSize);
    EXPECT_EQ(CoveringBackdrop(strip).toImage().pixel(195, 110), qRgb(255, 0, 0));  // its middle
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::green);
    const QImage covered = CoveringBackdrop(photo).toImage();
    EXPECT_EQ(covered.size(), kCalendarBoxSize);
    EXPECT_EQ(covered.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(covered.pixel(389, 219), qRgb(0, 255, 0));
}

}  // namespace
}  // namespace lumeo
