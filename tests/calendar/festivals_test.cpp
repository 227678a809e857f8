/*
 * Checks the festival tables and the day-label helpers. FestivalKey builds a four-character
 * month-day key such as "0305", and each lookup maps it to the stored text of a Gregorian, lunar
 * or anniversary row. Lookups must find every row from a real date and return nothing for a key of
 * any other length. A lunar leap month must reuse the festivals of its month. The helpers turn
 * digits, weekdays and earthly branches into Chinese text.
 */
#include "calendar/festivals.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "calendar/date_time.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"

namespace lumeo {
namespace {

using Lookup = std::string (*)(std::string_view);

// table only names the lookup in failure messages; lookup is a plain function pointer, so all
// three tables fit one case list.
struct LookupCase {
    const char* table;
    Lookup lookup;
    std::string_view key;
    std::string_view expected;
};

TEST(Festivals, LookupsAnswerTheTextOfTheKeyOrNothing) {
    // Besides known texts, the cases show that a day without a row, a three- or five-character key
    // and an empty key each give an empty string.
    const LookupCase cases[] = {
        {"gregorian", GregorianFestival, "0305", "学雷锋活动日"},
        {"gregorian", GregorianFestival, "0306", ""},
        {"gregorian", GregorianFestival, "0920", "国际爱牙日"},
        {"gregorian", GregorianFestival, "0101", "元旦"},
        {"gregorian", GregorianFestival, "1229", "国际生物多样性日"},
        {"gregorian", GregorianFestival, "1224", "平安夜"},
        {"gregorian", GregorianFestival, "1220", "澳门回归纪念日"},
        {"gregorian", GregorianFestival, "0321", "世界森林日 消除种族歧视国际日 世界儿歌日"},
        {"gregorian", GregorianFestival, "0510", "母亲节-妈妈我爱您!"},
        {"gregorian", GregorianFestival, "1015", "国际盲人节(白手杖节)"},
        {"gregorian", GregorianFestival, "0918", "九·一八事变纪念日"},
        {"gregorian", GregorianFestival, "1213", "南京大屠杀(1937年)纪念日！紧记血泪史！"},
        {"gregorian", GregorianFestival, "305", ""},
        {"gregorian", GregorianFestival, "03050", ""},
        {"gregorian", GregorianFestival, "", ""},
        {"lunar", LunarFestival, "0815", "中秋节"},
        {"lunar", LunarFestival, "0113", "散花灯 哥升节"},
        {"lunar", LunarFestival, "0101", "新年"},
        {"lunar", LunarFestival, "0505", "端午节"},
        {"lunar", LunarFestival, "1225", "上帝下界之辰"},
        {"lunar", LunarFestival, "0102", ""},
        {"lunar", LunarFestival, "1230", ""},
        {"anniversary", Anniversary, "0314", "爱因斯坦诞辰"},
        {"anniversary", Anniversary, "0212", "达尔文诞辰，林肯诞辰"},
        {"anniversary", Anniversary, "0125", "彭斯诞辰，弗吉尼亚·伍尔夫诞辰，毛姆诞辰"},
        {"anniversary", Anniversary, "0312", "孙中山逝世纪念日"},
        {"anniversary", Anniversary, "1019", "鲁迅逝世纪念日"},
        {"anniversary", Anniversary, "0925", "鲁迅诞辰"},
        {"anniversary", Anniversary, "0101", ""},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(c.lookup(c.key), c.expected) << c.table << " " << c.key;
    }
}

TEST(Festivals, KeyIsTwoDigitMonthAndTwoDigitDay) {
    EXPECT_EQ(FestivalKey(3, 5), "0305");
    EXPECT_EQ(FestivalKey(10, 1), "1001");
    EXPECT_EQ(FestivalKey(1, 10), "0110");
    EXPECT_EQ(FestivalKey(12, 31), "1231");
    EXPECT_EQ(GregorianFestival(FestivalKey(3, 5)), "学雷锋活动日");
}

// 1107 is in two anniversary rows, and the lookup returns the first.
TEST(Festivals, RepeatedAnniversaryKeyAnswersItsFirstRow) {
    EXPECT_EQ(Anniversary("1107"), "玛丽·居里诞辰");
}

// Every row is reachable from a real month-day: the number of month-days that
// find a text equals the number of distinct keys of the table. A key that is
// not four digits or not a valid date would be missed.
int DaysWithText(Lookup lookup, int longestDay) {
    int found = 0;
    for (int month = 1; month <= 12; ++month) {
        // A longestDay of 0 uses the month lengths of 2000, so 0229 is tried too; a positive
        // value, 30 for lunar months, tries that many days in every month.
        const int days = longestDay > 0 ? longestDay : DaysInMonth(2000, month);  // 2000 has 29 February
        for (int day = 1; day <= days; ++day) found += lookup(FestivalKey(month, day)).empty() ? 0 : 1;
    }
    return found;
}

TEST(Festivals, EveryKeyIsAMonthDay) {
    EXPECT_EQ(DaysWithText(GregorianFestival, 0), 92);
    EXPECT_EQ(DaysWithText(LunarFestival, 30), 81);
    EXPECT_EQ(DaysWithText(Anniversary, 0), 78);  // 79 rows, one key given twice
}

TEST(Festivals, LeapMonthRepeatsTheFestivalsOfItsMonth) {
    // 2014 has a leap ninth month: 重阳 falls on 2014-10-02 and again on 2014-11-01.
    const std::pair<DateTime, bool> days[] = {{MakeDateTime(2014, 10, 2), false}, {MakeDateTime(2014, 11, 1), true}};
    for (const auto& [date, inLeapMonth] : days) {
        // SolarToLunar gives no value outside its tables, and the ASSERT stops there before the
        // dereference.
        const std::optional<LunarDate> lunar = SolarToLunar(date);
        ASSERT_TRUE(lunar);
        EXPECT_EQ(lunar->leap, inLeapMonth);
        // month * 100 + day packs 九月初九 as 909, for both the normal and the leap ninth month.
        EXPECT_EQ(lunar->month * 100 + lunar->day, 909);
        EXPECT_EQ(LunarFestival(FestivalKey(lunar->month, lunar->day)), "重阳节");
    }
}

TEST(DayLabels, ChineseNumeralsWriteEachCharacterAsADigit) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2014", "二○一四"}, {"1900", "一九○○"}, {"0123456789", "○一二三四五六七八九"}, {"", ""}, {"20a4", "二○○四"},
        {"年1", "○一"},      {"２", "○"},  // a full-width digit is not a digit here
    };
    // Each UTF-8 character yields one output character: an ASCII digit gives its numeral and
    // anything else gives ○, so "20a4" becomes 二○○四 and the three-byte 年 becomes a single ○.
    for (const auto& [digits, expected] : cases) EXPECT_EQ(ChineseNumerals(digits), expected) << digits;
}

TEST(DayLabels, WeekdayNamesStartOnSunday) {
    EXPECT_EQ(WeekdayName(1), "星期日");
    EXPECT_EQ(WeekdayName(2), "星期一");
    EXPECT_EQ(WeekdayName(7), "星期六");
    // Numbers outside 1 to 7 give an empty name.
    EXPECT_EQ(WeekdayName(0), "");
    EXPECT_EQ(WeekdayName(8), "");
}

// The year of a branch clashes with the branch six places on, whose animal is named.
TEST(DayLabels, TaiSuiTextNamesTheOpposingBranchAndAnimal) {
    EXPECT_EQ(TaiSuiText(Branch::kZi), "午(属马）人犯太岁");
    for (int n = 2; n <= 12; ++n) {
        // BranchNumbered wraps past twelve: for n = 8, n + 6 = 14 names the same branch as 2.
        const Branch opposite = BranchNumbered(n + 6);
        const std::string expected =
            std::string(BranchName(opposite)) + "（属" + std::string(AnimalName(opposite)) + "）人犯太岁";
        EXPECT_EQ(TaiSuiText(BranchNumbered(n)), expected) << n;
    }
}

TEST(DayLabels, DayClashTextNamesTheDayAnimalAndTheOpposingBranch) {
    for (int n = 1; n <= 12; ++n) {
        const Branch day = BranchNumbered(n);
        const Branch opposite = BranchNumbered(n + 6);
        const std::string expected = std::string(AnimalName(day)) + "日冲" + std::string(BranchName(opposite)) + "（" +
                                     std::string(AnimalName(opposite)) + "）";
        EXPECT_EQ(DayClashText(day), expected) << n;
    }
    EXPECT_EQ(DayClashText(Branch::kZi), "鼠日冲午（马）");
}

TEST(DayLabels, XunKongChangesAtEachDecade) {
    const std::pair<int, std::string_view> bounds[] = {
        {1, "戌亥"},  {10, "戌亥"}, {11, "申酉"}, {20, "申酉"}, {21, "午未"}, {30, "午未"},
        {31, "辰巳"}, {40, "辰巳"}, {41, "寅卯"}, {50, "寅卯"}, {51, "子丑"}, {60, "子丑"},
    };
    // Indexes run from 1 to 60 through the cycle; each pair of cases is the first and last index
    // of one decade, and both give the same text.
    for (const auto& [index, expected] : bounds) EXPECT_EQ(XunKongText(*GanZhi::OfIndex(index)), expected) << index;
}

// A decade of the cycle pairs ten stems with ten branches; the two branches it
// leaves out are the ones that follow its last day.
TEST(DayLabels, XunKongNamesTheBranchesTheDecadeLeavesOut) {
    for (int index = 1; index <= 60; ++index) {
        // For index 23, (22 / 10) * 10 + 11 = 31; branches 31 and 32 wrap to the seventh and
        // eighth, 午未, the same text the bounds test expects for 21 to 30.
        const int afterDecade = (index - 1) / 10 * 10 + 11;  // 11, 21, .., 61
        const std::string expected = std::string(BranchName(BranchNumbered(afterDecade))) +
                                     std::string(BranchName(BranchNumbered(afterDecade + 1)));
        EXPECT_EQ(XunKongText(*GanZhi::OfIndex(index)), expected) << index;
    }
}

}  // namespace
}  // namespace lumeo
