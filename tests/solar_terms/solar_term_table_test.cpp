#include "calendar/solar_term_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar/date_time.h"

namespace lumeo {
namespace {

constexpr int kFirstYear = 1880;
constexpr int kLastYear = 2079;
constexpr int kSlotsPerYear = 24;

DateTime EntryMoment(int year, int slot) {
    const int at = kSolarTermEntryBytes * (kSlotsPerYear * (year - kFirstYear) + slot - 1);
    return MakeDateTime(year, kSolarTermTable[at], kSolarTermTable[at + 1], kSolarTermTable[at + 2],
                        kSolarTermTable[at + 3], kSolarTermTable[at + 4]);
}

long long SecondsBetween(DateTime from, DateTime to) {
    return std::llround((to - from) * 86400);
}

struct KnownTerm {
    int year;
    int slot;
    int month, day, hour, minute, second;
};

// Reference moments (UTC+8) that the table carries to the second: the whole
// of 2014, the 2000 March equinox and the two ends of the table.
constexpr KnownTerm kKnownTerms[] = {
    {2014, 1, 1, 5, 18, 24, 5},      // 2014 小寒
    {2014, 2, 1, 20, 11, 51, 9},     // 2014 大寒
    {2014, 3, 2, 4, 6, 3, 10},       // 2014 立春
    {2014, 4, 2, 19, 1, 59, 23},     // 2014 雨水
    {2014, 5, 3, 6, 0, 2, 9},        // 2014 惊蛰
    {2014, 6, 3, 21, 0, 56, 59},     // 2014 春分
    {2014, 7, 4, 5, 4, 46, 33},      // 2014 清明
    {2014, 8, 4, 20, 11, 55, 25},    // 2014 谷雨
    {2014, 9, 5, 5, 21, 59, 19},     // 2014 立夏
    {2014, 10, 5, 21, 10, 58, 56},   // 2014 小满
    {2014, 11, 6, 6, 2, 2, 56},      // 2014 芒种
    {2014, 12, 6, 21, 18, 51, 7},    // 2014 夏至
    {2014, 13, 7, 7, 12, 14, 39},    // 2014 小暑
    {2014, 14, 7, 23, 5, 41, 15},    // 2014 大暑
    {2014, 15, 8, 7, 22, 2, 21},     // 2014 立秋
    {2014, 16, 8, 23, 12, 45, 51},   // 2014 处暑
    {2014, 17, 9, 8, 1, 1, 18},      // 2014 白露
    {2014, 18, 9, 23, 10, 28, 57},   // 2014 秋分
    {2014, 19, 10, 8, 16, 47, 22},   // 2014 寒露
    {2014, 20, 10, 23, 19, 56, 56},  // 2014 霜降
    {2014, 21, 11, 7, 20, 6, 33},    // 2014 立冬
    {2014, 22, 11, 22, 17, 38, 3},   // 2014 小雪
    {2014, 23, 12, 7, 13, 3, 59},    // 2014 大雪
    {2014, 24, 12, 22, 7, 2, 53},    // 2014 冬至
    {2000, 6, 3, 20, 15, 35, 15},    // 2000 春分
    {1880, 1, 1, 6, 5, 41, 45},      // 1880 小寒, the first entry
    {2079, 24, 12, 22, 1, 43, 12},   // 2079 冬至, the last entry
};

TEST(SolarTermTable, ReproducesReferenceMoments) {
    for (const KnownTerm& known : kKnownTerms) {
        SCOPED_TRACE(testing::Message() << known.year << " slot " << known.slot);
        const DateTime expected =
            MakeDateTime(known.year, known.month, known.day, known.hour, known.minute, known.second);
        EXPECT_EQ(SecondsBetween(expected, EntryMoment(known.year, known.slot)), 0);
    }
}

TEST(SolarTermTable, EveryEntryIsARealMomentOfItsYear) {
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int slot = 1; slot <= kSlotsPerYear; ++slot) {
            const int at = kSolarTermEntryBytes * (kSlotsPerYear * (year - kFirstYear) + slot - 1);
            const DateTimeParts parts = SplitDateTime(EntryMoment(year, slot));
            ASSERT_EQ(parts.year, year) << slot;
            ASSERT_EQ(parts.month, kSolarTermTable[at]) << year << " slot " << slot;
            ASSERT_EQ(parts.day, kSolarTermTable[at + 1]) << year << " slot " << slot;
            ASSERT_EQ(parts.hour, kSolarTermTable[at + 2]) << year << " slot " << slot;
            ASSERT_EQ(parts.minute, kSolarTermTable[at + 3]) << year << " slot " << slot;
            ASSERT_EQ(parts.second, kSolarTermTable[at + 4]) << year << " slot " << slot;
        }
    }
}

// Terms come about every 15.2 days (14.7 near perihelion, 15.7 near aphelion),
// so each entry follows the one before, across year ends too, on a later day.
TEST(SolarTermTable, TermsFollowEachOtherAtTheSunsPace) {
    constexpr double kShortestGapDays = 14.6;
    constexpr double kLongestGapDays = 15.8;
    DateTime previous = EntryMoment(kFirstYear, 1);
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int slot = (year == kFirstYear ? 2 : 1); slot <= kSlotsPerYear; ++slot) {
            const DateTime moment = EntryMoment(year, slot);
            ASSERT_GT(DateOf(moment), DateOf(previous)) << year << " slot " << slot;
            ASSERT_GE(moment - previous, kShortestGapDays) << year << " slot " << slot;
            ASSERT_LE(moment - previous, kLongestGapDays) << year << " slot " << slot;
            previous = moment;
        }
    }
}

}  // namespace
}  // namespace lumeo
