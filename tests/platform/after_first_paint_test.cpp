#include "platform/after_first_paint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>

#include "tests/support/wait_until.h"

namespace lumeo {
namespace {

void SendPaint(QWidget& window) {
    QPaintEvent paint(window.rect());
    QCoreApplication::sendEvent(&window, &paint);
}

TEST(AfterFirstPaint, RunsOnceAfterTheWindowFirstPaints) {
    QWidget window;
    window.resize(60, 40);
    int runs = 0;
    AfterFirstPaint(window, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing painted yet";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);

    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "later paints run nothing";
}

TEST(AfterFirstPaint, WaitsForTheEventLoopAfterThePaint) {
    QWidget window;
    int runs = 0;
    AfterFirstPaint(window, [&runs] { ++runs; });
    SendPaint(window);
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, AWindowNeverPaintedRunsTheWorkAtTheDeadline) {
    QWidget window;  // never shown, as a window placed off the screen is never painted
    int runs = 0;
    AfterFirstPaint(window, [&runs] { ++runs; }, std::chrono::milliseconds(30));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(test_support::WaitUntil([&runs] { return runs == 1; }, 5000));

    SendPaint(window);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "a paint after the deadline runs nothing";
}

TEST(AfterFirstPaint, NeverRunsForAWindowDestroyedFirst) {
    int runs = 0;
    {
        QWidget window;
        AfterFirstPaint(window, [&runs] { ++runs; });
        SendPaint(window);  // painted, the work handed on; then the window goes
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace lumeo
