#include "calendar/solar_terms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <tuple>

#include "calendar/date_time.h"
#include "calendar/lunar.h"

namespace lumeo {
namespace {

std::string Format(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return text;
}

// The slot of a term, 0 for none.
int SlotOrZero(std::optional<SolarTerm> term) {
    return term ? SlotOf(*term) : 0;
}

TEST(SolarTermDate, NumbersTermsFromLiChun) {
    for (int number = 1; number <= 22; ++number)
        EXPECT_EQ(SolarTermDate(2014, number), SolarTermMoment(2014, SolarTermAtSlot(number + 2)));
    EXPECT_EQ(SolarTermDate(2014, 23), SolarTermMoment(2014, SolarTerm::kMinorCold));
    EXPECT_EQ(SolarTermDate(2014, 24), SolarTermMoment(2014, SolarTerm::kMajorCold));
    EXPECT_EQ(SolarTermDate(2014, 1), SolarTermMoment(2014, SolarTerm::kSpringBegins));
    EXPECT_EQ(SolarTermDate(2014, 22), SolarTermMoment(2014, SolarTerm::kWinterSolstice));
}

TEST(SolarTermNumbers, ConvertBothWaysForEveryTerm) {
    for (int slot = 1; slot <= kSolarTermCount; ++slot) {
        const SolarTerm term = SolarTermAtSlot(slot);
        EXPECT_EQ(SolarTermOfNumber(TermNumberOf(term)), term) << slot;
    }
    EXPECT_EQ(TermNumberOf(SolarTerm::kSummerSolstice), 10);
    EXPECT_EQ(TermNumberOf(SolarTerm::kMajorCold), 24);
    EXPECT_EQ(SolarTermOfNumber(0), std::nullopt);
    EXPECT_EQ(SolarTermOfNumber(25), std::nullopt);
}

TEST(SolarTermDate, AnswersYearOneHundredOutsideTheTable) {
    for (const auto& [year, number] : {std::pair{2014, 0}, {2014, 25}, {2080, 5}, {1879, 5}, {2014, -1}}) {
        EXPECT_EQ(SolarTermDate(year, number), kNoDate) << year << " " << number;
    }
    EXPECT_NE(SolarTermDate(1880, 23), kNoDate);
    EXPECT_NE(SolarTermDate(2079, 22), kNoDate);
}

// The 2014 row, to the second.
TEST(SolarTermMoment, ReadsThe2014RowInSlotOrder) {
    constexpr const char* k2014[24] = {
        "01-05 18:24:05", "01-20 11:51:09", "02-04 06:03:10", "02-19 01:59:23", "03-06 00:02:09", "03-21 00:56:59",
        "04-05 04:46:33", "04-20 11:55:25", "05-05 21:59:19", "05-21 10:58:56", "06-06 02:02:56", "06-21 18:51:07",
        "07-07 12:14:39", "07-23 05:41:15", "08-07 22:02:21", "08-23 12:45:51", "09-08 01:01:18", "09-23 10:28:57",
        "10-08 16:47:22", "10-23 19:56:56", "11-07 20:06:33", "11-22 17:38:03", "12-07 13:03:59", "12-22 07:02:53",
    };
    for (int slot = 1; slot <= 24; ++slot) {
        int month = 0, day = 0, hour = 0, minute = 0, second = 0;
        ASSERT_EQ(std::sscanf(k2014[slot - 1], "%d-%d %d:%d:%d", &month, &day, &hour, &minute, &second), 5);
        EXPECT_EQ(SolarTermMoment(2014, SolarTermAtSlot(slot)), MakeDateTime(2014, month, day, hour, minute, second))
            << slot;
    }
    EXPECT_EQ(Format(SolarTermMoment(2000, SolarTerm::kSpringEquinox)), "2000-03-20 15:35:15");
    EXPECT_EQ(SolarTermMoment(1879, SolarTerm::kWinterSolstice), kNoDate);
    EXPECT_EQ(SolarTermMoment(2080, SolarTerm::kMinorCold), kNoDate);
}

TEST(SolarTermOfDay, FindsTheTermDayOnly) {
    EXPECT_EQ(SolarTermOfDay(2014, 2, 4), SolarTerm::kSpringBegins);
    EXPECT_EQ(SolarTermOfDay(2014, 1, 5), SolarTerm::kMinorCold);
    EXPECT_EQ(SolarTermOfDay(2014, 12, 22), SolarTerm::kWinterSolstice);
    EXPECT_EQ(SolarTermOfDay(2014, 2, 5), std::nullopt);
    EXPECT_EQ(SolarTermOfDay(2014, 12, 31), std::nullopt);
    EXPECT_EQ(SolarTermOfDay(2080, 1, 5), std::nullopt);
    EXPECT_EQ(SolarTermOfDay(1879, 1, 5), std::nullopt);
}

TEST(SolarTermName, NamesTheTerms) {
    EXPECT_EQ(SolarTermName(SolarTerm::kMinorCold), "小寒");
    EXPECT_EQ(SolarTermName(SolarTerm::kSpringBegins), "立春");
    EXPECT_EQ(SolarTermName(SolarTerm::kSummerSolstice), "夏至");
    EXPECT_EQ(SolarTermName(SolarTerm::kWinterSolstice), "冬至");
}

TEST(SolarTermOnLunarDate, NamesTheTermOfTheLunarDay) {
    int termNo = -1;
    EXPECT_EQ(SolarTermOnLunarDate(2014, 1, 5, false, &termNo), "立春");  // 2014-02-04
    EXPECT_EQ(termNo, 1);
    EXPECT_EQ(SolarTermOnLunarDate(2013, 12, 5, false, &termNo), "小寒");  // 2014-01-05
    EXPECT_EQ(termNo, 23);
    EXPECT_EQ(SolarTermOnLunarDate(2013, 12, 20, false, &termNo), "大寒");  // 2014-01-20
    EXPECT_EQ(termNo, 24);
    EXPECT_EQ(SolarTermOnLunarDate(2014, 1, 6, false, &termNo), "");
    EXPECT_EQ(termNo, 0);
    termNo = -1;
    EXPECT_EQ(SolarTermOnLunarDate(2014, 1, 30, false, &termNo), "");  // no such lunar day
    EXPECT_EQ(termNo, -1);
    EXPECT_EQ(SolarTermOnLunarDate(2014, 1, 5, false), "立春");
}

// The term in force, stepping back day by day to the last term day of the year.
int SlotInForceByWalkingBack(int year, int month, int day, int hour, int minute, int second) {
    if (const int slot = SlotOrZero(SolarTermOfDay(year, month, day))) {
        const DateTimeParts term = SplitDateTime(SolarTermMoment(year, SolarTermAtSlot(slot)));
        const bool reached = std::tuple(term.hour, term.minute, term.second) <= std::tuple(hour, minute, second);
        return reached ? slot : slot - 1;
    }
    for (DateTime date = AddDays(MakeDateTime(year, month, day), -1); SplitDateTime(date).year == year;
         date = AddDays(date, -1)) {
        const DateTimeParts p = SplitDateTime(date);
        if (const int slot = SlotOrZero(SolarTermOfDay(p.year, p.month, p.day))) return slot;
    }
    return 0;
}

// The slot of the term in force, 0 for none.
int SlotInForce(int year, int month, int day, int hour, int minute, int second) {
    return SlotOrZero(SolarTermInForce(year, month, day, hour, minute, second));
}

TEST(SolarTermInForce, MatchesTheBackwardWalkOnEveryDayOfTheTable) {
    for (DateTime date = MakeDateTime(1880, 1, 1); date <= MakeDateTime(2079, 12, 31); date = AddDays(date, 1)) {
        const DateTimeParts d = SplitDateTime(date);
        ASSERT_EQ(SlotInForce(d.year, d.month, d.day, 12, 0, 0),
                  SlotInForceByWalkingBack(d.year, d.month, d.day, 12, 0, 0))
            << Format(date);
        if (const int slot = SlotOrZero(SolarTermOfDay(d.year, d.month, d.day))) {
            const DateTimeParts term = SplitDateTime(SolarTermMoment(d.year, SolarTermAtSlot(slot)));
            const DateTimeParts before =
                SplitDateTime(MakeDateTime(d.year, term.month, term.day, term.hour, term.minute, term.second - 1));
            if (before.day == term.day) {
                ASSERT_EQ(SlotInForce(d.year, d.month, d.day, before.hour, before.minute, before.second), slot - 1)
                    << Format(date);
            }
            ASSERT_EQ(SlotInForce(d.year, d.month, d.day, term.hour, term.minute, term.second), slot);
        }
    }
    EXPECT_EQ(SlotInForce(2080, 6, 1, 12, 0, 0), 0);
}

}  // namespace
}  // namespace lumeo
