/*
 * Checks how the program's ColorRef values map to QColor and back, how ContrastRatio scores a pair
 * of colours, and how DateTime maps to QDateTime and back, using fixed expected values.
 */
#include <gtest/gtest.h>

#include "platform/colorref.h"
#include "platform/date_time_qt.h"

namespace lumeo {
namespace {

TEST(ColorRef, ReadsBlueGreenRedFromHighToLow) {
    EXPECT_EQ(ToQColor(kThemeColour), QColor(37, 131, 171));
    // The byte pattern is 0x00BBGGRR: 0x00FF0000 sets only the blue byte, and 0x00000080 sets only
    // red, to 128.
    EXPECT_EQ(ToQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(0x00000080), QColor(128, 0, 0));
    EXPECT_EQ(ToColorRef(QColor(37, 131, 171)), kThemeColour);
}

// The first two cases swap black and white and get the same 21, so the ratio does not depend on
// argument order.
TEST(ColorRef, ContrastRatioRunsFromOneToTwentyOne) {
    struct Case {
        ColorRef a, b;
        double ratio;
    } const cases[] = {
        {0x00000000, 0x00FFFFFF, 21.0},  // black on white, either way round
        {0x00FFFFFF, 0x00000000, 21.0},   {kThemeColour, kThemeColour, 1.0},
        {0x000000FF, 0x00FFFFFF, 4.0},     // pure red on white
        {0x00FFFFFF, kThemeColour, 4.27},  // white on the theme's blue
    };
    for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " " << c.b;
}

TEST(DateTimeQt, RoundTripsToTheSecondAndDropsMilliseconds) {
    const DateTime moment = MakeDateTime(2014, 10, 2, 13, 5, 9);
    EXPECT_EQ(ToQDateTime(moment), QDateTime(QDate(2014, 10, 2), QTime(13, 5, 9)));
    EXPECT_EQ(FromQDateTime(ToQDateTime(moment)), moment);
    // The 999 ms are dropped, not rounded up, so 13:05:09.999 comes back as the same second as
    // 13:05:09.
    EXPECT_EQ(FromQDateTime(QDateTime(QDate(2014, 10, 2), QTime(13, 5, 9, 999))), moment);
}

}  // namespace
}  // namespace lumeo
