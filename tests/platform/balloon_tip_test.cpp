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

}  // namespace
}  // namespace lumeo
