#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cstdint>
#include <vector>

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

// Unix milliseconds of a UTC date and time.
std::int64_t UtcMs(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    const QDateTime utc(QDate(year, month, day), QTime(hour, minute, second, ms), QTimeZone::utc());
    return utc.toMSecsSinceEpoch();
}

UtcToLocal::OffsetSource OffsetsOf(const char* zoneId, int* lookups = nullptr) {
    return [zone = QTimeZone(QByteArray(zoneId)), lookups](std::int64_t utcSeconds) {
        if (lookups != nullptr) ++*lookups;
        return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSeconds, QTimeZone::utc()));
    };
}

// One converter reads the clock in order, as the running program does, so the
// offset it kept from the minute before each change must not leak past it.
TEST(UtcToLocal, StaysExactToTheSecondAcrossOffsetChangesAndMidnight) {
    struct Reading {
        std::int64_t utcMs;
        DateTime local;
    };
    const std::vector<Reading> readings = {
        // Berlin goes from +1 h to +2 h at 01:00 UTC.
        {UtcMs(2026, 3, 29, 0, 59, 30), MakeDateTime(2026, 3, 29, 1, 59, 30)},
        {UtcMs(2026, 3, 29, 0, 59, 59, 999), MakeDateTime(2026, 3, 29, 1, 59, 59)},
        {UtcMs(2026, 3, 29, 1, 0, 0), MakeDateTime(2026, 3, 29, 3, 0, 0)},
        {UtcMs(2026, 3, 29, 1, 0, 1, 500), MakeDateTime(2026, 3, 29, 3, 0, 1)},
        // And back to +1 h at 01:00 UTC: the local hour 02 comes twice.
        {UtcMs(2026, 10, 25, 0, 59, 59), MakeDateTime(2026, 10, 25, 2, 59, 59)},
        {UtcMs(2026, 10, 25, 1, 0, 0), MakeDateTime(2026, 10, 25, 2, 0, 0)},
        // Local midnight at the turn of the year.
        {UtcMs(2026, 12, 31, 22, 59, 59), MakeDateTime(2026, 12, 31, 23, 59, 59)},
        {UtcMs(2026, 12, 31, 23, 0, 0), MakeDateTime(2027, 1, 1, 0, 0, 0)},
    };
    UtcToLocal local(OffsetsOf("Europe/Berlin"));
    for (const Reading& reading : readings) {
        EXPECT_EQ(local.At(reading.utcMs), reading.local) << reading.utcMs;
    }
}

TEST(UtcToLocal, DropsTheFractionOfASecondBeforeTheEpochToo) {
    UtcToLocal local(OffsetsOf("UTC"));
    EXPECT_EQ(local.At(UtcMs(1969, 12, 31, 23, 59, 59, 500)), MakeDateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(local.At(UtcMs(1970, 1, 1, 0, 0, 0, 500)), MakeDateTime(1970, 1, 1, 0, 0, 0));
}

TEST(UtcToLocal, AsksTheZoneOncePerMinuteOfReadings) {
    int lookups = 0;
    UtcToLocal local(OffsetsOf("Asia/Kolkata", &lookups));
    const std::int64_t start = UtcMs(2026, 5, 1, 18, 29, 0);
    for (int second = 0; second < 180; ++second) local.At(start + second * 1000 + 250);
    EXPECT_EQ(lookups, 3);
    EXPECT_EQ(local.At(start + 180 * 1000), MakeDateTime(2026, 5, 2, 0, 2, 0));  // +5:30
    EXPECT_EQ(lookups, 4);
}

}  // namespace
}  // namespace lumeo
