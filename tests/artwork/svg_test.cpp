#include "tools/artwork/svg.h"

#include <gtest/gtest.h>

namespace lumeo::artwork {
namespace {

TEST(SvgPathData, LinesAndCurvesKeepTheirPointsAndEachSubpathCloses) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10.5, 0);
    path.cubicTo(12, 1.25, 12, 3.333, 10.5, 4);
    path.moveTo(-1, -0.001);
    path.lineTo(2, 2);
    EXPECT_EQ(SvgPathData(path), "M 0 0 L 10.5 0 C 12 1.25 12 3.33 10.5 4 Z M -1 0 L 2 2 Z");
}

TEST(SvgDocument, SquareViewBoxAndOnePathPerShapeInOrder) {
    QPainterPath square;
    square.addRect(0, 0, 4, 4);
    QPainterPath ring;
    ring.setFillRule(Qt::WindingFill);
    ring.addEllipse(QPointF(2, 2), 1, 1);
    const QByteArray svg = SvgDocument(16, {{square, QColor(0x25, 0x83, 0xAB)}, {ring, QColor(Qt::white)}});
    EXPECT_TRUE(svg.contains("width=\"16\" height=\"16\" viewBox=\"0 0 16 16\"")) << svg.constData();
    const qsizetype first =
        svg.indexOf("<path fill=\"#2583ab\" fill-rule=\"evenodd\" d=\"M 0 0 L 4 0 L 4 4 L 0 4 L 0 0 Z\"/>");
    const qsizetype second = svg.indexOf("<path fill=\"#ffffff\" fill-rule=\"nonzero\" d=\"M ");
    EXPECT_GE(first, 0) << svg.constData();
    EXPECT_GT(second, first) << svg.constData();
    EXPECT_TRUE(svg.endsWith("</svg>\n"));
}

}  // namespace
}  // namespace lumeo::artwork
