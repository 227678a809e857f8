#include "platform/balloon_tip.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/picture_button.h"

namespace lumeo {
namespace {

TEST(BalloonTip, AttachedTipsBreakLinesAtCarriageReturnLineFeed) {
    BalloonTip tips;
    PictureButton cell(1001, QPixmap());
    tips.attach(&cell, "阳历:2014年10月2日\r\n农历:二○一四年九月初九日\r\n节日:");
    EXPECT_EQ(BalloonTip::tipOf(&cell), "阳历:2014年10月2日\n农历:二○一四年九月初九日\n节日:");
    EXPECT_EQ(cell.tag(), 1001);
}

TEST(BalloonTip, HintPointsAtItsScreenPointAndClosesAfterItsDisplayTime) {
    BalloonTip tips;
    tips.showHint(QPoint(740, 565), "Hi", 50);
    const HintBalloon* hint = tips.hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Hi");
    EXPECT_EQ(hint->tailPoint(), QPoint(740, 565));
    EXPECT_LE(hint->geometry().bottom(), 565);  // the balloon stands above the point
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hint->isVisible(); }, 5000));
}

TEST(BalloonTip, HintIsCutToItsBodyAndTailAndClosesOnRequest) {
    BalloonTip tips;
    tips.showHint(QPoint(740, 565), "Hi", 60000);
    const HintBalloon* hint = tips.hint();
    ASSERT_NE(hint, nullptr);
    const QRegion shape = hint->mask();
    const QRect box = hint->rect();
    const QPoint tail = hint->mapFromGlobal(QPoint(740, 565));
    EXPECT_TRUE(hint->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(shape.contains(box.center()));
    EXPECT_TRUE(shape.contains(tail + QPoint(0, -3)));  // the tail
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_FALSE(shape.contains(tail + QPoint(-20, -2)));  // beside the tail, under the body
    tips.closeHint();
    EXPECT_FALSE(hint->isVisible());
}

}  // namespace
}  // namespace lumeo
