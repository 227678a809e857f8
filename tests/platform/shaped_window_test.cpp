#include "platform/shaped_window.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace lumeo {
namespace {

TEST(ShapedWindow, WhitePixelsFallOutsideTheOutline) {
    QImage shape(40, 30, QImage::Format_RGB32);
    shape.fill(QColor(37, 131, 171));
    shape.setPixel(0, 0, kOutlineColour);
    shape.setPixel(39, 29, kOutlineColour);
    shape.setPixel(20, 15, qRgb(254, 255, 255));  // near-white stays inside

    QWidget window;
    window.resize(40, 30);
    CutOutline(window, shape);

    const QRegion mask = window.mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(39, 29)));
    EXPECT_TRUE(mask.contains(QPoint(1, 0)));
    EXPECT_TRUE(mask.contains(QPoint(20, 15)));
}

TEST(ColourKeyWindow, PureBluePixelsAreTransparent) {
    QImage picture(140, 60, QImage::Format_RGB32);
    picture.fill(kColourKey);
    QPainter(&picture).fillRect(QRect(20, 20, 10, 10), Qt::yellow);
    picture.setPixel(50, 50, qRgb(0, 0, 254));

    ColourKeyWindow window;
    window.resize(140, 60);
    window.setPicture(picture);

    const QRegion mask = window.mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_TRUE(mask.contains(QPoint(25, 25)));
    EXPECT_TRUE(mask.contains(QPoint(50, 50)));
}

}  // namespace
}  // namespace lumeo
