#include "calendar/sexagenary.h"

#include <optional>

#include "calendar/calendar_range.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

// 五虎遁: the month's stem by the year's stem (rows: 甲/己, 乙/庚, 丙/辛,
// 丁/壬, 戊/癸) and the month's branch (columns 子 .. 亥).
// clang-format off
constexpr int kMonthStems[5][12] = {
    // 子  丑  寅  卯  辰  巳  午  未  申  酉  戌  亥
    {   3,  4,  3,  4,  5,  6,  7,  8,  9, 10,  1,  2},  // 甲, 己
    {   5,  6,  5,  6,  7,  8,  9, 10,  1,  2,  3,  4},  // 乙, 庚
    {   7,  8,  7,  8,  9, 10,  1,  2,  3,  4,  5,  6},  // 丙, 辛
    {   9, 10,  9, 10,  1,  2,  3,  4,  5,  6,  7,  8},  // 丁, 壬
    {   1,  2,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10},  // 戊, 癸
};
// clang-format on

// Each row starts at 寅 (column 2) and runs on one stem per month through 亥,
// then 子 and 丑 continue after 亥.
constexpr bool MonthStemsRunOn() {
    for (const auto& row : kMonthStems) {
        for (int i = 1; i < 12; ++i) {
            const int from = (i + 1) % 12, to = (i + 2) % 12;  // 寅->卯, ..., 亥->子, 子->丑
            if (row[to] != row[from] % 10 + 1) return false;
        }
    }
    return true;
}
static_assert(MonthStemsRunOn());
// The 寅 month of 甲/己 .. 戊/癸 years: 丙, 戊, 庚, 壬, 甲.
static_assert(kMonthStems[0][2] == 3 && kMonthStems[1][2] == 5 && kMonthStems[2][2] == 7 && kMonthStems[3][2] == 9 &&
              kMonthStems[4][2] == 1);

// 五鼠遁: the stem of the 子 hour by the day's stem (甲/己, 乙/庚, 丙/辛, 丁/壬, 戊/癸).
constexpr int kRatHourStems[5] = {1, 3, 5, 7, 9};

// 纳音 by pair of consecutive indices, 甲子 乙丑 first.
constexpr std::string_view kNaYin[30] = {
    "海中金", "炉中火", "大林木",  //
    "路边土", "剑锋金", "山头火",  //
    "涧下水", "城墙土", "白蜡金",  //
    "杨柳木", "泉中水", "屋上土",  //
    "霹雳火", "松柏木", "长流水",  //
    "沙中金", "山下火", "平地木",  //
    "壁上土", "金泊金", "佛灯火",  //
    "天河水", "大驿土", "钗钏金",  //
    "桑松木", "大溪水", "沙中土",  //
    "天上火", "石榴木", "大海水",  //
};

}  // namespace

std::optional<FourPillars> PillarsOf(DateTime moment, const TermZone& zone) {
    const DateTimeParts t = SplitDateTime(moment);
    // The pillars are known over the calendar's days (local dates).
    const CivilDay date{t.year, t.month, t.day};
    if (date < kFirstCalendarDay || date > kLastCalendarDay) return std::nullopt;
    // Year and month follow the term instants: both are read on the table's clock.
    const DateTime china = zone.ChinaFromLocal(moment);
    const DateTimeParts c = china == moment ? t : SplitDateTime(china);
    const std::optional<SolarTerm> inForce = SolarTermInForce(c.year, c.month, c.day, c.hour, c.minute, c.second);
    const int slot = inForce ? SlotOf(*inForce) : 0;  // [0, 24]
    // 1901 = 辛丑 (38); the year pillar changes at 立春.
    const GanZhi year = *GanZhi::OfIndex((c.year - 1901 + 37 - (slot <= 2 ? 1 : 0) + 60) % 60 + 1);

    const int term = slot >= 1 ? (slot - 1) / 2 : 11;           // [0, 11]
    const int monthBranch = term <= 10 ? term + 2 : term - 10;  // 小寒 丑 .. 大雪 子
    const int monthStem = kMonthStems[static_cast<int>(year.stem()) % 5][monthBranch - 1];
    const GanZhi month = *GanZhi::Of(StemNumbered(monthStem), BranchNumbered(monthBranch));

    // 1901-01-01 = 己卯 (16); the day pillar changes at 23:00.
    const int dayIndex = (DaysSince1901(t.year, t.month, t.day) + 15 + (t.hour >= 23 ? 1 : 0)) % 60 + 1;
    const GanZhi day = *GanZhi::OfIndex(dayIndex);

    const int hourBranch = t.hour == 23 || t.hour == 0 ? 1 : (t.hour - 1) / 2 + 2;  // [1, 12]
    const int hourStem = kRatHourStems[static_cast<int>(day.stem()) % 5] + hourBranch - 1;
    const GanZhi hour = *GanZhi::Of(StemNumbered(hourStem), BranchNumbered(hourBranch));
    return FourPillars{year, month, day, hour};
}

std::string NaYin(GanZhi pair) {
    return std::string(kNaYin[(pair.index() - 1) / 2]);
}

}  // namespace lumeo
