#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/date_time_qt.h"

namespace lumeo {
namespace {

TEST(FixedClock, AdvancesAcrossTheDayBoundary) {
    FixedClock clock(MakeDateTime(2014, 12, 31, 23, 59, 59));
    clock.AdvanceSeconds(1);
    EXPECT_EQ(clock.Now(), MakeDateTime(2015, 1, 1));
}

TEST(SystemClock, GivesWholeSecondsOfLocalTime) {
    const QDateTime before = QDateTime::currentDateTime();
    const DateTime now = SystemClock().Now();
    const QDateTime after = QDateTime::currentDateTime();

    const DateTimeParts parts = SplitDateTime(now);
    EXPECT_EQ(MakeDateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second), now);
    const QDateTime shown = ToQDateTime(now);
    EXPECT_GE(shown, before.addMSecs(-before.time().msec()));
    EXPECT_LE(shown, after);
}

}  // namespace
}  // namespace lumeo
