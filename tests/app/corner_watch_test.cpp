#include "app/corner_watch.h"

#include <functional>

#include "app/corner_hiding.h"
#include "platform/balloon_tip.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/wait_until.h"

namespace lumeo {
namespace {

// The main window of a 1920 x 1080 screen: 1520, 752, 400 x 288.
const QRect kWindow(1520, 752, 400, 288);

TEST(CornerWatch, PlacesTheWindowAndItsStripOnTheAvailableArea) {
    struct Case {
        QRect available;
        CornerPlaces places;
    };
    const Case cases[] = {
        // No panel: the whole screen.
        {{0, 0, 1920, 1080}, {{1520, 752, 400, 288}, {QPoint(1821, 1040), QPoint(1919, 1079)}, {1860, 1045}}},
        // A 32-pixel bottom panel: window, strip and hint stay above it, its tray is outside the strip.
        {{0, 0, 1920, 1048}, {{1520, 720, 400, 288}, {QPoint(1821, 1008), QPoint(1919, 1047)}, {1860, 1013}}},
        // A right panel and a second screen's offset.
        {{1920, 24, 1856, 1056}, {{3376, 752, 400, 288}, {QPoint(3677, 1040), QPoint(3775, 1079)}, {3716, 1045}}},
    };
    for (const Case& c : cases) {
        const CornerPlaces places = CornerPlacesIn(c.available, {400, 288});
        EXPECT_EQ(places.window, c.places.window);
        EXPECT_EQ(places.reappearStrip, c.places.reappearStrip);
        EXPECT_EQ(places.hintPoint, c.places.hintPoint);
        EXPECT_TRUE(places.reappearStrip.contains(places.hintPoint));
        EXPECT_TRUE(c.available.contains(places.reappearStrip));
    }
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

TEST(CornerWatch, APlacementMoreThanAFewPixelsOffIsRefused) {
    const QPoint wanted(880, 472);
    const std::pair<QPoint, bool> cases[] = {
        {{880, 472}, false}, {{888, 464}, false}, {{872, 480}, false},  // a frame's worth
        {{889, 472}, true},  {{880, 463}, true},  {{440, 256}, true},   // centred by sway
    };
    for (const auto& [actual, refused] : cases)
        EXPECT_EQ(PlacementRefused(wanted, actual), refused) << actual.x() << "," << actual.y();
}

TEST(CornerWatch, APointerLastSeenInsideLeftByTheNearestEdge) {
    const std::pair<QPoint, bool> cases[] = {
        {{1521, 900}, true},    // by the left edge
        {{1700, 753}, true},    // by the top edge
        {{1918, 900}, false},   // by the right edge
        {{1700, 1038}, false},  // by the bottom edge
        {{1522, 1030}, true},   // in the bottom-left corner, nearer the left
    };
    for (const auto& [lastSeen, left] : cases)
        EXPECT_EQ(NearerLeftOrTop(lastSeen, kWindow), left) << lastSeen.x() << "," << lastSeen.y();
}

using HideAndReappearTest = MainWindowTest;

TEST_F(HideAndReappearTest, PointerInTheCornerShowsTheWindowAndLeavingLeftHidesItAgain) {
    const QRect frame = window->frameGeometry();
    const QRect strip =
        CornerPlacesIn(QGuiApplication::primaryScreen()->availableGeometry(), frame.size()).reappearStrip;
    window->hideToCorner();
    ASSERT_FALSE(window->isVisible());
    EXPECT_TRUE(timer("suixianTime")->isActive());
    EXPECT_EQ(timer("suixianTime")->interval(), 100);

    window->cornerHiding()->reappearWatchTick(frame.center());  // over the hidden window: not the corner
    EXPECT_FALSE(window->isVisible());
    window->cornerHiding()->reappearWatchTick(strip.bottomRight() +
                                              QPoint(0, 1));  // below the available area: a panel's tray
    EXPECT_FALSE(window->isVisible());
    window->cornerHiding()->reappearWatchTick(strip.topLeft() - QPoint(1, 0));
    EXPECT_FALSE(window->isVisible());
    window->cornerHiding()->reappearWatchTick(strip.topLeft());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(timer("suixianTime")->isActive());
    EXPECT_TRUE(timer("suiyinTime")->isActive());

    window->cornerHiding()->hideWatchTick({frame.right() + 30, frame.center().y()});   // out to the right
    window->cornerHiding()->hideWatchTick({frame.center().x(), frame.bottom() + 30});  // out at the bottom
    EXPECT_TRUE(window->isVisible());
    window->cornerHiding()->hideWatchTick({frame.left() - 5, frame.center().y()});
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(timer("suiyinTime")->isActive());
    EXPECT_TRUE(timer("suixianTime")->isActive());
}

TEST_F(HideAndReappearTest, HintBalloonOnlyOnTheFirstHide) {
    EXPECT_FALSE(window->cornerHiding()->isHiddenMode());
    window->hideToCorner();
    const HintBalloon* hint = window->qqts()->hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Hi,Lumeo已为您隐藏在这里，您要看我只需鼠标移动到这里，我将为您随隐随现哦！");
    EXPECT_EQ(hint->tailPoint(), QPoint(screenSize().width() - 60, screenSize().height() - 35));
    EXPECT_TRUE(window->cornerHiding()->isHiddenMode());

    const_cast<HintBalloon*>(hint)->hide();
    window->show();
    QMetaObject::invokeMethod(timer("自动隐藏时钟"), "timeout");  // the auto-hide clock hides like the close button
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(HideAndReappearTest, TheHintClosesWhenTheWindowComesBack) {
    window->hideToCorner();
    const HintBalloon* hint = window->qqts()->hint();
    ASSERT_TRUE(hint->isVisible());
    window->cornerHiding()->reappearWatchTick(window->frameGeometry().bottomRight() + QPoint(-10, 20));
    ASSERT_TRUE(window->isVisible());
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

// A window manager that centres the panel (sway) is found out once, a moment after the start.
TEST_F(HideAndReappearTest, APanelPutElsewhereByTheWindowManagerBringsOneTip) {
    const QPoint corner = window->pos();
    window->move(corner / 2);
    const auto hint = [this] { return window->qqts()->hint(); };
    EXPECT_TRUE(test_support::WaitUntil([&] { return hint() != nullptr && hint()->isVisible(); }, 3000));
    ASSERT_NE(hint(), nullptr);
    EXPECT_TRUE(hint()->text().contains("for_window")) << hint()->text().toStdString();
    const_cast<HintBalloon*>(hint())->hide();
    window->hide();
    window->show();  // only the first show is looked at: no second look is due
    EXPECT_FALSE(timer("placementTime")->isActive());
    QCoreApplication::processEvents();
    EXPECT_FALSE(hint()->isVisible());
}

TEST_F(HideAndReappearTest, APanelLeftInItsCornerBringsNoTip) {
    ASSERT_TRUE(window->isVisible());
    QMetaObject::invokeMethod(timer("placementTime"), "timeout");  // the look the first show started
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->qqts()->hint() == nullptr || !window->qqts()->hint()->isVisible());
}

// The tray may sit at the top edge: the pointer there, above the panel, must
// not hide a panel that a command showed.
TEST_F(HideAndReappearTest, APanelShownByACommandStaysWhereverThePointerIs) {
    const QRect frame = window->frameGeometry();
    const std::function<void()> commands[] = {[this] { window->showCalendarCommand(); },
                                              [this] { window->showMonthCommand(); },
                                              [this] { window->showPanelCommand(); }};
    for (const auto& command : commands) {
        window->hideToCorner();
        command();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(timer("suixianTime")->isActive());
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        EXPECT_FALSE(timer("suiyinTime")->isActive());  // nothing watches the pointer leave
        EXPECT_TRUE(window->isVisible());
    }
    // Back through the corner, leaving it hides it again.
    window->hideToCorner();
    window->cornerHiding()->reappearWatchTick(window->frameGeometry().bottomRight() + QPoint(-10, 20));
    ASSERT_TRUE(window->isVisible());
    window->cornerHiding()->hideWatchTick({frame.center().x(), 0});
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace lumeo
