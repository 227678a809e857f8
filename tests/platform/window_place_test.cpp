#include "platform/window_place.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

TEST(WindowPlace, AWindowIsMovedTheLeastToStayOnTheScreen) {
    const QRect area(0, 0, 1280, 994);  // a screen less a panel at the bottom
    const struct {
        QRect window;
        QPoint kept;
    } cases[] = {
        {{100, 100, 300, 200}, {100, 100}},   // inside: stays
        {{-1, 197, 880, 600}, {0, 197}},      // the almanac beside a main window at x 880
        {{1100, 900, 300, 200}, {980, 794}},  // over the right and bottom edges
        {{-50, -20, 300, 200}, {0, 0}},       // over the left and top edges
        {{-200, 100, 1400, 200}, {0, 100}},   // wider than the screen: its left edge on it
        {{100, 900, 300, 1200}, {100, 0}},    // taller than the screen: its top edge on it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeptInside(c.window, area), c.kept) << c.window.x() << "," << c.window.y();
    }
    EXPECT_EQ(KeptInside(QRect(10, 10, 50, 50), QRect(100, 200, 800, 600)), QPoint(100, 200));
}

TEST(WindowPlace, BesideTheMainWindowIsJustLeftOfItWithTheBottomsAligned) {
    const QRect area(0, 0, 1280, 994);
    const QRect main(870, 696, 400, 288);  // in the lower right corner
    EXPECT_EQ(LeftOfBottomAligned(main, QSize(320, 360), area), QPoint(870 - 320 - 1, 984 - 360));
    // Too far left for the window to fit: it stands at the screen's edge, over the main window.
    EXPECT_EQ(LeftOfBottomAligned(QRect(200, 696, 400, 288), QSize(320, 360), area), QPoint(0, 624));
}

TEST(WindowPlace, AMenuOpensNextToTheTrayIconOnTheScreen) {
    const QRect area(0, 0, 1280, 800);
    const QSize menu(160, 240);
    const struct {
        QRect icon;
        QPoint place;
    } cases[] = {
        {{1240, 0, 24, 24}, {1120, 24}},    // a tray at the top right: under the icon, kept on the screen
        {{600, 776, 24, 24}, {600, 536}},   // a tray at the bottom: above the icon
        {{0, 300, 24, 24}, {0, 324}},       // the upper half of a left edge: under it
        {{1256, 500, 24, 24}, {1120, 260}}, // the lower half of a right edge: above it
    };
    for (const auto& c : cases) EXPECT_EQ(NextTo(c.icon, menu, area), c.place) << c.icon.x() << "," << c.icon.y();
}

}  // namespace
}  // namespace lumeo
