#include "app/tray_handler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "app/tray_menu.h"

namespace lumeo {
namespace {

using namespace std::chrono_literals;

// Clicks on the icon against a pinned steady time: a double-click toggles the
// panel once, whether the host reports it as a click and a double-click or as
// two clicks, and a click after the double-click interval toggles again.
TEST(TrayHandler, ADoubleClickTogglesOnceAndALaterClickAgain) {
    QWidget panel;
    TrayMenu menu(panel, TrayCommands());  // never opened here
    int shown = 0;
    int hidden = 0;
    std::chrono::steady_clock::time_point now{};
    TrayHandler tray(panel, menu,
                     {.show = [&] { ++shown, panel.show(); },
                      .hide = [&] { ++hidden, panel.hide(); },
                      .cornerPoint = [] { return QPoint(); }},
                     [&] { return now; });
    const auto interval = std::chrono::milliseconds(QApplication::doubleClickInterval());

    tray.onTrayEvent(1);  // a click shows the hidden panel
    EXPECT_EQ(shown, 1);
    tray.onTrayEvent(2);  // the rest of that double-click (XEmbed)
    now += interval / 2;
    tray.onTrayEvent(1);  // a second Activate of one double-click (swaybar)
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);

    now += interval;
    tray.onTrayEvent(1);  // a click of its own hides it
    EXPECT_EQ(hidden, 1);
    now += interval + 1ms;
    tray.onTrayEvent(1);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace lumeo
