#include "app/corner_watch.h"

#include "platform/balloon_tip.h"
#include "tests/app/main_window_fixture.h"

namespace lumeo {
namespace {

// The main window of a 1920 x 1080 screen: 1520, 752, 400 x 288.
const QRect kWindow(1520, 752, 400, 288);

TEST(CornerWatch, PlacesTheWindowInTheLowerRightCornerAboveTheTaskbar) {
    EXPECT_EQ(MainWindowCornerPosition({1920, 1080}, {400, 288}), QPoint(1520, 752));
    EXPECT_EQ(HidingHintPoint({1920, 1080}), QPoint(1860, 1045));
}

TEST(CornerWatch, ReappearCornerIsTheStripUnderTheRightHundredPixels) {
    struct Case {
        QPoint pointer;
        bool inCorner;
    };
    const Case cases[] = {
        {{1821, 1041}, true},  {{1919, 1079}, true}, {{1820, 1041}, false},  // x must exceed left + width - 100
        {{1821, 1040}, false},                                               // y must exceed top + height
        {{1700, 1060}, false}, {{1900, 900}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InReappearCorner(c.pointer, kWindow), c.inCorner) << c.pointer.x() << "," << c.pointer.y();
}

TEST(CornerWatch, OnlyTheLeftAndTopEdgesAreWatched) {
    struct Case {
        QPoint pointer;
        bool left;
    };
    const Case cases[] = {
        {{1520, 900}, true},   {{1521, 900}, false},  // left edge: x < left + 1
        {{1700, 752}, true},   {{1700, 753}, false},  // top edge: y < top + 1
        {{1925, 900}, false},                         // out across the right edge
        {{1700, 1060}, false},                        // out across the bottom edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeftAcrossLeftOrTop(c.pointer, kWindow), c.left) << c.pointer.x() << "," << c.pointer.y();
}

using HideAndReappearTest = MainWindowTest;

TEST_F(HideAndReappearTest, PointerInTheCornerShowsTheWindowAndLeavingLeftHidesItAgain) {
    const QRect frame = window->frameGeometry();
    window->hideToCorner();
    ASSERT_FALSE(window->isVisible());
    EXPECT_TRUE(timer("suixianTime")->isActive());
    EXPECT_EQ(timer("suixianTime")->interval(), 100);

    window->reappearWatchTick(frame.center());  // over the hidden window: not the corner
    EXPECT_FALSE(window->isVisible());
    window->reappearWatchTick({frame.right() - 10, frame.bottom() + 20});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(timer("suixianTime")->isActive());
    EXPECT_TRUE(timer("suiyinTime")->isActive());

    window->hideWatchTick({frame.right() + 30, frame.center().y()});   // out to the right
    window->hideWatchTick({frame.center().x(), frame.bottom() + 30});  // out at the bottom
    EXPECT_TRUE(window->isVisible());
    window->hideWatchTick({frame.left() - 5, frame.center().y()});
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(timer("suiyinTime")->isActive());
    EXPECT_TRUE(timer("suixianTime")->isActive());
}

TEST_F(HideAndReappearTest, HintBalloonOnlyOnTheFirstHide) {
    EXPECT_FALSE(window->isHiddenMode());
    window->hideToCorner();
    const HintBalloon* hint = window->qqts()->hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Hi,Lumeo己为您隐藏在这里，您要看我只需鼠标移动到这里，我将为您随隐随现哦！");
    EXPECT_EQ(hint->tailPoint(), QPoint(screenSize().width() - 60, screenSize().height() - 35));
    EXPECT_TRUE(window->isHiddenMode());

    const_cast<HintBalloon*>(hint)->hide();
    window->show();
    QMetaObject::invokeMethod(timer("自动隐藏时钟"), "timeout");  // the auto-hide clock hides like the close button
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(HideAndReappearTest, ActivationInHiddenModeStartsTheHideWatch) {
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
    EXPECT_FALSE(timer("suiyinTime")->isActive());

    window->hideToCorner();  // hidden mode from now on
    QCoreApplication::sendEvent(window, &activate);
    EXPECT_TRUE(timer("suiyinTime")->isActive());
}

}  // namespace
}  // namespace lumeo
