#include "platform/tray_icon.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

TEST(TrayIcon, ActivationsMapToTheEventNumbers) {
    EXPECT_EQ(TrayEventCode(QSystemTrayIcon::Trigger), 1);
    EXPECT_EQ(TrayEventCode(QSystemTrayIcon::DoubleClick), 2);
    EXPECT_EQ(TrayEventCode(QSystemTrayIcon::Context), 3);
    EXPECT_EQ(TrayEventCode(QSystemTrayIcon::MiddleClick), 0);
}

}  // namespace
}  // namespace lumeo
