/*
 * Checks the artwork tool's SVG writer and the committed application icon. SvgPathData turns a
 * QPainterPath into path-data text, and SvgDocument wraps a list of shapes, each with its fill
 * colour, into one square SVG document. The last test draws the committed scalable icon with Qt's
 * SVG reader at 256 pixels and compares it pixel by pixel against the committed 256-pixel PNG.
 */
#include "tools/artwork/svg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <cstdlib>

namespace lumeo::artwork {
namespace {

TEST(SvgPathData, LinesAndCurvesKeepTheirPointsAndEachSubpathCloses) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10.5, 0);
    // Coordinates print with at most two decimals and no trailing zeros, so 3.333 becomes 3.33 and
    // -0.001 prints as 0.
    path.cubicTo(12, 1.25, 12, 3.333, 10.5, 4);
    path.moveTo(-1, -0.001);
    path.lineTo(2, 2);
    // Each moveTo opens a new subpath, and every subpath gets a Z, before the next M and at the
    // end, even though neither was closed here.
    EXPECT_EQ(SvgPathData(path), "M 0 0 L 10.5 0 C 12 1.25 12 3.33 10.5 4 Z M -1 0 L 2 2 Z");
}

TEST(SvgDocument, SquareViewBoxAndOnePathPerShapeInOrder) {
    QPainterPath square;
    square.addRect(0, 0, 4, 4);
    QPainterPath ring;
    ring.setFillRule(Qt::WindingFill);
    ring.addEllipse(QPointF(2, 2), 1, 1);
    // The square keeps the default fill rule, which is written as evenodd; WindingFill on the ring
    // is written as nonzero, and colours are written as lower-case hex.
    const QByteArray svg = SvgDocument(16, {{square, QColor(0x25, 0x83, 0xAB)}, {ring, QColor(Qt::white)}});
    EXPECT_TRUE(svg.contains("width=\"16\" height=\"16\" viewBox=\"0 0 16 16\"")) << svg.constData();
    const qsizetype first =
        svg.indexOf("<path fill=\"#2583ab\" fill-rule=\"evenodd\" d=\"M 0 0 L 4 0 L 4 4 L 0 4 L 0 0 Z\"/>");
    const qsizetype second = svg.indexOf("<path fill=\"#ffffff\" fill-rule=\"nonzero\" d=\"M ");
    EXPECT_GE(first, 0) << svg.constData();
    EXPECT_GT(second, first) << svg.constData();
    EXPECT_TRUE(svg.endsWith("</svg>\n"));
}

// The committed scalable icon, drawn by Qt's SVG reader, is the committed 256-pixel icon:
// the same shapes, colours and character, up to the edges' smoothing.
TEST(ApplicationIcon, ScalableIconLooksLikeTheLargestPicture) {
    const QImage picture = QImage(LUMEO_ICONS_DIR "/256x256.png").convertToFormat(QImage::Format_ARGB32);
    QImageReader reader(LUMEO_ICONS_DIR "/scalable.svg");
    reader.setScaledSize(QSize(256, 256));
    const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(256, 256));
    ASSERT_EQ(drawn.size(), QSize(256, 256)) << reader.errorString().toStdString();

    long long total = 0;
    int far = 0;  // pixels off by more than an edge's smoothing
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb a = picture.pixel(x, y), b = drawn.pixel(x, y);
            // Each pixel's difference sums all four channels, so it ranges from 0 to 1020.
            const int difference = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                   std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            total += difference;
            if (difference > 96) ++far;
        }
    }
    // Averaged over all 65536 pixels the difference stays under 2, so any larger mismatch would
    // have to be confined to a few pixels.
    EXPECT_LT(total / (256.0 * 256.0), 2.0);
    EXPECT_LT(far, 64);
}

}  // namespace
}  // namespace lumeo::artwork
