#include "calendar/cell_lunar_line.h"

#include <gtest/gtest.h>

#include "calendar/festivals.h"

namespace lumeo {
namespace {

const char* KindName(LunarLineKind kind) {
    switch (kind) {
        case LunarLineKind::Festival:
            return "festival";
        case LunarLineKind::Term:
            return "term";
        case LunarLineKind::MonthName:
            return "month";
        case LunarLineKind::DayName:
            return "day";
    }
    return "?";
}

TEST(CellLunarLine, FestivalThenTermThenMonthNameThenDayName) {
    struct Case {
        int year, month, day;
        const char* text;
        const char* kind;
    } const cases[] = {
        {2026, 2, 16, "除夕", "festival"},    // 腊月廿九, the last day of the year
        {2026, 2, 17, "春节", "festival"},    // 正月初一: the festival, not the month's name
        {2026, 4, 5, "清明节", "festival"},   // the 清明 term's day
        {2026, 6, 19, "端午节", "festival"},  // 五月初五
        {2026, 10, 1, "国庆节", "festival"},  // over 廿一
        {2025, 1, 29, "春节", "festival"},    // 正月初一 of 2025
        {2025, 1, 28, "除夕", "festival"},    // 腊月廿九 again
        {2024, 2, 9, "除夕", "festival"},     // 腊月三十
        {2026, 2, 10, "小年", "festival"},    // 腊月廿三
        {2026, 8, 19, "七夕", "festival"},    // 七月初七
        {2014, 10, 2, "重阳节", "festival"},  // 九月初九
        {2014, 10, 23, "霜降", "term"},       // a term day
        {2014, 10, 24, "闰九月", "month"},    // a leap month's first day
        {2014, 11, 1, "初九", "day"},         // 闰九月初九: a leap month repeats no major festival
        {2014, 11, 22, "小雪", "term"},       // 冬月初一, but the term comes first
        {2025, 12, 20, "冬月", "month"},      // 十一月 is 冬月
        {2026, 3, 19, "二月", "month"},       // 二月初一
        {2014, 10, 3, "初十", "day"},         // an ordinary day
    };
    for (const Case& c : cases) {
        const LunarLine line = CellLunarLine(c.year, c.month, c.day);
        EXPECT_EQ(line.text, c.text) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_STREQ(KindName(line.kind), c.kind) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(CellLunarLine, OutsideTheLunarRangeIsEmpty) {
    EXPECT_EQ(CellLunarLine(1901, 2, 18).text, "");
    EXPECT_EQ(CellLunarLine(1901, 2, 19).text, "春节");
    EXPECT_EQ(CellLunarLine(2049, 1, 1).text, "");
    EXPECT_EQ(MajorFestivalOfDay(2049, 1, 1), "");
}

// A zone eight hours behind China Standard Time (UTC).
class UtcZone final : public TermZone {
  public:
    DateTime LocalFromChina(DateTime chinaMoment) const override { return AddSeconds(chinaMoment, -8 * 3600); }
    DateTime ChinaFromLocal(DateTime localMoment) const override { return AddSeconds(localMoment, 8 * 3600); }
};

TEST(CellLunarLine, TermFallsOnTheLocalDayOfItsInstant) {
    // 立春 2014 is at 06:03:10 in Beijing, 22:03:10 of the day before in UTC.
    const UtcZone utc;
    EXPECT_EQ(CellLunarLine(2014, 2, 4).text, "立春");
    EXPECT_EQ(CellLunarLine(2014, 2, 4, utc).text, "初五");
    EXPECT_EQ(CellLunarLine(2014, 2, 3, utc).text, "立春");
}

TEST(CellLunarLine, MajorFestivalsAreMarkedInTheFestivalTables) {
    struct Case {
        const char* key;
        const char* gregorian;
        const char* lunar;
    } const cases[] = {
        {"0101", "元旦", "春节"}, {"0501", "劳动节", ""}, {"1001", "国庆节", ""}, {"0115", "", "元宵节"},
        {"0505", "", "端午节"},   {"0707", "", "七夕"},   {"0815", "", "中秋节"}, {"0909", "", "重阳节"},
        {"1208", "", "腊八节"},   {"1223", "", "小年"},   {"0214", "", ""},       {"1224", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GregorianMajorFestival(c.key), c.gregorian) << c.key;
        EXPECT_EQ(LunarMajorFestival(c.key), c.lunar) << c.key;
    }
}

}  // namespace
}  // namespace lumeo
