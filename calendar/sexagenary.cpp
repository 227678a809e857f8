#include "calendar/sexagenary.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "calendar/lunar.h"
#include "calendar/solar_terms.h"
#include "calendar/text.h"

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

// The four indices of a local moment; false for a year up to 1900. A template
// so that the China Standard Time clock, the common case, costs no call.
template <typename Zone>
bool PillarIndices(DateTime moment, const Zone& zone, int (&indices)[4]) {
    const DateTimeParts t = SplitDateTime(moment);
    if (t.year <= 1900) return false;
    int year = 0, month = 0, day = 0, hour = 0;
    // The pillars are known from 1901-02-19 to the end of 2048 (local dates).
    if (t.year <= 2048 && std::tuple(t.year, t.month, t.day) >= std::tuple(1901, 2, 19)) {
        // Year and month follow the term instants: both are read on the table's clock.
        const DateTime china = zone.ChinaFromLocal(moment);
        const DateTimeParts c = china == moment ? t : SplitDateTime(china);
        year = (c.year - 1901) % 60 + 38;  // 1901 = 辛丑
        if (year > 60) year -= 60;

        const std::optional<SolarTerm> inForce = SolarTermInForce(c.year, c.month, c.day, c.hour, c.minute, c.second);
        const int slot = inForce ? SlotOf(*inForce) : 0;  // [0, 24]
        if (slot <= 2) year = year == 1 ? 60 : year - 1;  // the year pillar changes at 立春

        const int term = slot >= 1 ? (slot - 1) / 2 : 11;           // [0, 11]
        const int monthBranch = term <= 10 ? term + 2 : term - 10;  // 小寒 丑 .. 大雪 子
        month = GanZhiIndex(kMonthStems[(StemOf(year) - 1) % 5][monthBranch - 1], monthBranch);

        day = DaysSince1901(t.year, t.month, t.day) % 60 + 16;  // 1901-01-01 = 己卯
        if (day > 60) day -= 60;
        if (t.hour >= 23) day = day == 60 ? 1 : day + 1;  // the day pillar changes at 23:00

        const int hourBranch = t.hour == 23 || t.hour == 0 ? 1 : (t.hour - 1) / 2 + 2;  // [1, 12]
        const int hourStem = (kRatHourStems[(StemOf(day) - 1) % 5] + hourBranch - 2) % 10 + 1;
        hour = GanZhiIndex(hourStem, hourBranch);
    }
    indices[0] = year;
    indices[1] = month;
    indices[2] = day;
    indices[3] = hour;
    return true;
}

}  // namespace

int GanZhiIndex(int stem, int branch) {
    if (stem < 1 || stem > 10 || branch < 1 || branch > 12 || (stem - branch) % 2 != 0) return 0;
    // i - 1 = 6 (stem - 1) - 5 (branch - 1) (mod 60) satisfies both residues.
    return ((6 * (stem - 1) - 5 * (branch - 1)) % 60 + 60) % 60 + 1;
}

int StemNumber(std::string_view stem) {
    const auto it = std::find(kStems.begin(), kStems.end(), stem);
    return it == kStems.end() ? 0 : static_cast<int>(it - kStems.begin()) + 1;
}

int BranchNumber(std::string_view branch) {
    const auto it = std::find(kBranches.begin(), kBranches.end(), branch);
    return it == kBranches.end() ? 0 : static_cast<int>(it - kBranches.begin()) + 1;
}

GanZhi GanZhi::OfName(std::string_view name) {
    if (CharCount(name) != 2) return {};
    return OfIndex(GanZhiIndex(StemNumber(CharAt(name, 0)), BranchNumber(CharAt(name, 1))));
}

FourPillars PillarsOf(DateTime moment, const TermZone& zone) {
    int indices[4] = {};
    PillarIndices(moment, zone, indices);
    return {GanZhi::OfIndex(indices[0]), GanZhi::OfIndex(indices[1]), GanZhi::OfIndex(indices[2]),
            GanZhi::OfIndex(indices[3])};
}

bool GanZhiOfDate(DateTime moment, int* yearGZ, int* monthGZ, int* dayGZ, int* hourGZ) {
    int indices[4] = {};
    if (!PillarIndices(moment, ChinaStandardTimeZone(), indices)) return false;
    if (yearGZ) *yearGZ = indices[0];
    if (monthGZ) *monthGZ = indices[1];
    if (dayGZ) *dayGZ = indices[2];
    if (hourGZ) *hourGZ = indices[3];
    return true;
}

bool GanZhiTextsOfDate(DateTime moment, std::string* yearText, std::string* monthText, std::string* dayText,
                       std::string* hourText) {
    int year = 0, month = 0, day = 0, hour = 0;
    if (!GanZhiOfDate(moment, &year, &month, &day, &hour)) return false;
    if (yearText) *yearText = GanZhiName(year);
    if (monthText) *monthText = GanZhiName(month);
    if (dayText) *dayText = GanZhiName(day);
    if (hourText) *hourText = GanZhiName(hour);
    return true;
}

std::string GanZhiName(int index) {
    return GanZhi::OfIndex(index).name();
}

std::string ZodiacOfYear(int year, int* animalNo) {
    const int position = ((year - 4) % 12 + 12) % 12;  // [0, 11]
    if (animalNo) *animalNo = position + 1;
    return std::string(kAnimals[position]);
}

std::string NaYin(std::string_view ganZhiName) {
    const GanZhi pair = GanZhi::OfName(ganZhiName);
    if (pair.empty()) return {};
    return std::string(kNaYin[(pair.index() - 1) / 2]);
}

}  // namespace lumeo
