/*
 * Tests LocalTermZone, which maps between China time and a QTimeZone's civil time, and the
 * calendar lookups that take it. China time here is fixed at UTC+8. The lookups are PillarsOf,
 * SolarTermMoment, SolarTermOfDay and SolarTermOnLunarDate. Term instants stay fixed in absolute
 * time, and the zone only moves them onto the local clock. The year and month pillars switch at
 * the local instant of the term, and the day and hour pillars follow the local date and hour.
 */
#include "platform/local_term_zone.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

// The id is a time-zone name passed to QTimeZone as it stands.
LocalTermZone Zone(const char* id) {
    return LocalTermZone(QTimeZone(QByteArray(id)));
}

DateTime SecondBefore(DateTime moment) {
    return AddSeconds(moment, -1);
}

// Returns "none" when PillarsOf has no result, otherwise the year and month pillar names joined by
// a space.
std::string YearAndMonth(DateTime moment, const TermZone& zone) {
    const std::optional<FourPillars> pillars = PillarsOf(moment, zone);
    if (!pillars) return "none";
    return pillars->year.name() + " " + pillars->month.name();
}

TEST(LocalTermZone, CarriesChinaTimeToTheZonesCivilTimeAndBack) {
    struct Case {
        const char* zone;
        DateTime china;
        DateTime local;
    };
    // Worked offsets: 06:03:10 in China is 22:03:10 UTC the day before. That is 17:03:10 in New
    // York under EST (UTC-5), and 03:33:10 in Kolkata (UTC+5:30). In April, EDT is UTC-4, so
    // 04:46:33 in China becomes 16:46:33 the previous day. In 1990, noon at fixed UTC+8 is 04:00
    // UTC, and Shanghai's clock then read 13:00.
    const Case cases[] = {
        {"Asia/Shanghai", MakeDateTime(2014, 2, 4, 6, 3, 10), MakeDateTime(2014, 2, 4, 6, 3, 10)},
        {"UTC", MakeDateTime(2014, 2, 4, 6, 3, 10), MakeDateTime(2014, 2, 3, 22, 3, 10)},
        {"America/New_York", MakeDateTime(2014, 2, 4, 6, 3, 10), MakeDateTime(2014, 2, 3, 17, 3, 10)},    // EST
        {"America/New_York", MakeDateTime(2014, 4, 5, 4, 46, 33), MakeDateTime(2014, 4, 4, 16, 46, 33)},  // EDT
        {"Asia/Kolkata", MakeDateTime(2014, 2, 4, 6, 3, 10), MakeDateTime(2014, 2, 4, 3, 33, 10)},
        // China kept daylight saving in 1986-1991; the table does not.
        {"Asia/Shanghai", MakeDateTime(1990, 7, 7, 12, 0, 0), MakeDateTime(1990, 7, 7, 13, 0, 0)},
    };
    for (const Case& c : cases) {
        const LocalTermZone zone = Zone(c.zone);
        EXPECT_EQ(zone.LocalFromChina(c.china), c.local) << c.zone;
        EXPECT_EQ(zone.ChinaFromLocal(c.local), c.china) << c.zone;
    }
}

TEST(LocalTermZone, DefaultsToTheSystemZone) {
    // A default-constructed LocalTermZone must match one built from the system zone.
    const LocalTermZone system;
    const LocalTermZone named(QTimeZone::systemTimeZone());
    const DateTime moment = MakeDateTime(2014, 7, 1, 12);
    EXPECT_EQ(system.LocalFromChina(moment), named.LocalFromChina(moment));
}

TEST(PillarsInAZone, YearAndMonthSwitchAtTheInstantOfSpringBegins) {
    struct Case {
        const char* zone;
        DateTime switchMoment;  // the local second of 立春 2014
    };
    const Case cases[] = {
        {"Asia/Shanghai", MakeDateTime(2014, 2, 4, 6, 3, 10)},
        {"America/New_York", MakeDateTime(2014, 2, 3, 17, 3, 10)},
        {"UTC", MakeDateTime(2014, 2, 3, 22, 3, 10)},
    };
    for (const Case& c : cases) {
        const LocalTermZone zone = Zone(c.zone);
        // The second before the switch still gives last year's pillars 癸巳 乙丑, and the switch
        // second itself gives 甲午 丙寅. So the change happens exactly at the term instant.
        EXPECT_EQ(YearAndMonth(SecondBefore(c.switchMoment), zone), "癸巳 乙丑") << c.zone;
        EXPECT_EQ(YearAndMonth(c.switchMoment, zone), "甲午 丙寅") << c.zone;
        // SolarTermMoment returns the term's instant on the zone's local clock, the same second as
        // in the table above.
        EXPECT_EQ(SolarTermMoment(2014, SolarTerm::kSpringBegins, zone), c.switchMoment) << c.zone;
    }
}

TEST(PillarsInAZone, DayAndHourFollowTheLocalClock) {
    const LocalTermZone newYork = Zone("America/New_York");
    // 2014-02-03 17:03:10 in New York: the local day 乙巳 and the 酉 hour, while
    // in China it is already 06:03 on 丙午.
    const std::optional<FourPillars> pillars = PillarsOf(MakeDateTime(2014, 2, 3, 17, 3, 10), newYork);
    ASSERT_TRUE(pillars);
    EXPECT_EQ(pillars->day.name(), "乙巳");
    EXPECT_EQ(pillars->hour.name(), "乙酉");
}

TEST(PillarsInAZone, MonthSwitchesAtTheLocalInstantAcrossDaylightSaving) {
    // 清明 2014 is 04-05 04:46:33 in China, 16:46:33 EDT on 04-04 in New York
    // (daylight saving began on 03-09).
    const LocalTermZone newYork = Zone("America/New_York");
    const DateTime clearBright = MakeDateTime(2014, 4, 4, 16, 46, 33);
    // The month changes from 丁卯 to 戊辰 exactly at 16:46:33 EDT, so the local instant of the term is
    // used even after the clocks changed.
    EXPECT_EQ(PillarsOf(SecondBefore(clearBright), newYork)->month.name(), "丁卯");
    EXPECT_EQ(PillarsOf(clearBright, newYork)->month.name(), "戊辰");
}

TEST(TermsInAZone, ATermIsNamedOnTheLocalDayOfItsInstant) {
    const LocalTermZone newYork = Zone("America/New_York");
    // 春分 2014: 03-21 00:56:59 in China, 03-20 12:56:59 EDT.
    EXPECT_EQ(SolarTermOfDay(2014, 3, 20, newYork), SolarTerm::kSpringEquinox);
    EXPECT_EQ(SolarTermOfDay(2014, 3, 21, newYork), std::nullopt);
    EXPECT_EQ(SolarTermOfDay(2014, 3, 21, Zone("Asia/Shanghai")), SolarTerm::kSpringEquinox);
    // 立春 2014 is 02-04 in China and 02-03 in New York: lunar 2014-01-04.
    int termNo = -1;
    // termNo receives 1 for 立春, and the next call resets it to 0 when the day has no term.
    EXPECT_EQ(SolarTermOnLunarDate(2014, 1, 4, false, &termNo, newYork), "立春");
    EXPECT_EQ(termNo, 1);
    EXPECT_EQ(SolarTermOnLunarDate(2014, 1, 5, false, &termNo, newYork), "");
    EXPECT_EQ(termNo, 0);
}

}  // namespace
}  // namespace lumeo
