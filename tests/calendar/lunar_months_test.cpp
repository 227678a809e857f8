// The lunar month table held against the solar-term table, two sources built
// independently: the 冬至 falls in the eleventh month, and a leap month is a
// month without a principal term (中气).

#include <gtest/gtest.h>

#include "calendar/date_time.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

LunarDate LunarDateOfTerm(int year, SolarTerm term) {
    const std::optional<LunarDate> date = SolarToLunar(SolarTermMoment(year, term));
    EXPECT_TRUE(date) << year << " " << SolarTermName(term);
    return date.value_or(LunarDate{});
}

TEST(LunarMonthTable, WinterSolsticeFallsInOrdinaryMonthEleven) {
    for (int year = 1901; year <= 2048; ++year) {
        const LunarDate date = LunarDateOfTerm(year, SolarTerm::kWinterSolstice);
        EXPECT_EQ(date.month, 11) << year;
        EXPECT_FALSE(date.leap) << year;
    }
}

TEST(LunarMonthTable, NoPrincipalTermFallsInALeapMonth) {
    for (int year = 1901; year <= 2048; ++year) {
        // The principal terms are the even slots, 大寒 .. 冬至.
        for (int slot = 2; slot <= kSolarTermCount; slot += 2) {
            const SolarTerm term = SolarTermAtSlot(slot);
            if (year == 1901 && term == SolarTerm::kMajorCold) continue;  // before the first lunar day
            EXPECT_FALSE(LunarDateOfTerm(year, term).leap) << year << " " << SolarTermName(term);
        }
    }
}

}  // namespace
}  // namespace lumeo
