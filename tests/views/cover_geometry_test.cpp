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

}  // namespace
}  // namespace lumeo
