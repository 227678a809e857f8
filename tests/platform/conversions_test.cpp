#include <gtest/gtest.h>

#include "platform/colorref.h"
#include "platform/date_time_qt.h"

namespace lumeo {
namespace {

TEST(ColorRef, ReadsBlueGreenRedFromHighToLow) {
    EXPECT_EQ(ToQColor(kThemeColour), QColor(37, 131, 171));
    EXPECT_EQ(ToQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(0x00000080), QColor(128, 0, 0));
    EXPECT_EQ(ToColorRef(QColor(37, 131, 171)), kThemeColour);
}

TEST(DateTimeQt, RoundTripsToTheSecondAndDropsMilliseconds) {
    const DateTime moment = MakeDateTime(2014, 10, 2, 13, 5, 9);
    EXPECT_EQ(ToQDateTime(moment), QDateTime(QDate(2014, 10, 2), QTime(13, 5, 9)));
    EXPECT_EQ(FromQDateTime(ToQDateTime(moment)), moment);
    EXPECT_EQ(FromQDateTime(QDateTime(QDate(2014, 10, 2), QTime(13, 5, 9, 999))), moment);
}

}  // namespace
}  // namespace lumeo
