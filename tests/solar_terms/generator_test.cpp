#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tools/solar_terms/apparent_sun.h"
#include "tools/solar_terms/delta_t.h"
#include "tools/solar_terms/published_terms.h"
#include "tools/solar_terms/term_moment.h"

namespace lumeo {
namespace {

// The model must follow the measured ΔT (IERS, Astronomical Almanac) of the past.
TEST(DeltaT, FollowsMeasuredValues) {
    struct Measured {
        double year;
        double seconds;
    };
    constexpr Measured kMeasured[] = {
        {1880, -5.4}, {1900, -2.7}, {1920, 21.2}, {1950, 29.2}, {1961, 33.6},
        {1980, 50.5}, {1986, 54.9}, {2000, 63.8}, {2005, 64.7}, {2010, 66.1},
    };
    for (const Measured& m : kMeasured) {
        EXPECT_NEAR(DeltaTSeconds(m.year), m.seconds, 1.0) << m.year;
    }
}

// The pieces join without a jump that would shift a term by a second.
TEST(DeltaT, IsContinuousWhereThePiecesMeet) {
    for (double year : {1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0}) {
        EXPECT_NEAR(DeltaTSeconds(year - 1e-9), DeltaTSeconds(year), 0.1) << year;
    }
}

TEST(SolarTermMoment, SlotsMapToTheirLongitudes) {
    EXPECT_EQ(SlotLongitudeDegrees(1), 285);   // 小寒
    EXPECT_EQ(SlotLongitudeDegrees(3), 315);   // 立春
    EXPECT_EQ(SlotLongitudeDegrees(6), 0);     // 春分
    EXPECT_EQ(SlotLongitudeDegrees(12), 90);   // 夏至
    EXPECT_EQ(SlotLongitudeDegrees(18), 180);  // 秋分
    EXPECT_EQ(SlotLongitudeDegrees(24), 270);  // 冬至
}

// The solved moment puts the Sun on the slot's longitude (to 0.01", a quarter
// of a second of its motion), inside the asked year.
TEST(SolarTermMoment, SolvesToTheSlotLongitudeInTheYear) {
    struct Case {
        int year;
        int slot;
    };
    constexpr Case kCases[] = {{1880, 1}, {1900, 6}, {1949, 12}, {2000, 6}, {2014, 3}, {2033, 18}, {2079, 24}};
    for (const Case& c : kCases) {
        double tt = 0;
        ASSERT_TRUE(SolveTermMomentTT(c.year, c.slot, &tt)) << c.year << " " << c.slot;
        const double offset = ApparentSolarLongitude(ERFA_DJ00, tt) - SlotLongitudeDegrees(c.slot) * ERFA_DD2R;
        EXPECT_NEAR(std::remainder(offset, ERFA_D2PI), 0.0, 0.01 * ERFA_DAS2R) << c.year << " " << c.slot;
        EXPECT_EQ(ChinaStandardTimeOf(tt).year, c.year) << c.slot;
    }
}

// The 2000 March equinox, a well-published moment: 07:35:15 UT.
TEST(SolarTermMoment, MarchEquinoxOf2000) {
    double tt = 0;
    ASSERT_TRUE(SolveTermMomentTT(2000, 6, &tt));
    const CivilMoment m = ChinaStandardTimeOf(tt);
    EXPECT_EQ(m.month, 3);
    EXPECT_EQ(m.day, 20);
    EXPECT_EQ(m.hour * 3600 + m.minute * 60 + m.second, 15 * 3600 + 35 * 60 + 15);
}

// The computed moments stay close to the published rows that the table
// carries in their place, so the rest of the table is of the same quality.
TEST(SolarTermMoment, ComputedMomentsAgreeWithThePublishedRows) {
    const auto secondsOf = [](const CivilMoment& m) { return ((m.day * 24 + m.hour) * 60 + m.minute) * 60 + m.second; };
    for (auto term = PublishedTerms().begin; term != PublishedTerms().end; ++term) {
        double tt = 0;
        ASSERT_TRUE(SolveTermMomentTT(term->moment.year, term->slot, &tt));
        const CivilMoment computed = ChinaStandardTimeOf(tt);
        ASSERT_EQ(computed.month, term->moment.month) << term->moment.year << " slot " << term->slot;
        EXPECT_LE(std::abs(secondsOf(computed) - secondsOf(term->moment)), term->toleranceSeconds)
            << term->moment.year << " slot " << term->slot;
    }
}

// J2000.0 is 2000-01-01 12:00 TT; midnight UTC+8 on 2 January is 16:00 UT.
// Rounding to the nearest second carries into the next day.
TEST(SolarTermMoment, ChinaStandardTimeRoundsToTheNearestSecond) {
    const double midnight = 4.0 / 24 + DeltaTSeconds(2000.0) / ERFA_DAYSEC;
    struct Case {
        double offsetSeconds;
        int day, hour, minute, second;
    };
    constexpr Case kCases[] = {
        {-0.6, 1, 23, 59, 59}, {-0.4, 2, 0, 0, 0}, {0.0, 2, 0, 0, 0}, {0.49, 2, 0, 0, 0}, {0.6, 2, 0, 0, 1},
    };
    for (const Case& c : kCases) {
        const CivilMoment m = ChinaStandardTimeOf(midnight + c.offsetSeconds / ERFA_DAYSEC);
        EXPECT_EQ(m.year, 2000) << c.offsetSeconds;
        EXPECT_EQ(m.month, 1) << c.offsetSeconds;
        EXPECT_EQ(m.day, c.day) << c.offsetSeconds;
        EXPECT_EQ(m.hour, c.hour) << c.offsetSeconds;
        EXPECT_EQ(m.minute, c.minute) << c.offsetSeconds;
        EXPECT_EQ(m.second, c.second) << c.offsetSeconds;
    }
}

}  // namespace
}  // namespace lumeo
