// The time frame of the Qimen chart: dun by half-year, the 元 of the day, the
// term interval in force and its ju, with each term's ju taking effect from the
// 上元 start day nearest the term.

#include <algorithm>
#include <array>
#include <string_view>

#include "almanac/rules/qimen_chart.h"
#include "calendar/sexagenary.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

constexpr int kDaysPerYuan = 5;
constexpr int kDaysPerHead = 3 * kDaysPerYuan;  // one 上元, 中元 and 下元 run

// The day index 1..60 of a moment (the day changes at 23:00).
int DayIndex(DateTime moment) {
    int day = 0;
    GanZhiOfDate(moment, nullptr, nullptr, &day);
    return day;
}

// A half-year between two solstice moments (slots of the term moments) and the dun it holds.
struct HalfYear {
    int start;
    int end;
    int dun;
};

constexpr std::array<HalfYear, 3> kHalfYears = {{
    {0, 10, QimenChart::kYang},                                // W0 = T0 .. S1 = T10
    {10, 22, QimenChart::kYin},                                // S1 = T10 .. W1 = T22
    {22, QimenChart::kNextSummerSolstice, QimenChart::kYang},  // W1 = T22 .. S2 = T27
}};

// Day indexes of a solstice under which the half-year keeps its dun up to that solstice.
struct DayRange {
    int first;
    int last;
};

constexpr std::array<DayRange, 4> kKeepingSolsticeDays = {{{1, 8}, {16, 24}, {31, 39}, {46, 60}}};

constexpr bool KeepsDunBeforeSolstice(int solsticeDay) {
    return std::ranges::any_of(kKeepingSolsticeDays, [solsticeDay](const DayRange& range) {
        return range.first <= solsticeDay && solsticeDay <= range.last;
    });
}

// The dun of chart date `date` inside the half-year from solstice `start` to solstice `end`:
// the previous half's dun lingers into the first six days, and the next half's may begin
// within eight days before `end`.
int DunInHalfYear(DateTime start, DateTime end, int halfDun, DateTime date) {
    const int otherDun = 1 - halfDun;
    const int a = DaysBetween(start, date);  // [0, 184]
    const int b = DaysBetween(end, date);    // [-184, 0]
    if (a < 6) {
        const int g = DayIndex(start) + a;  // [1, 65], counted on past 60
        return 51 <= g && g <= 60 ? otherDun : halfDun;
    }
    if (b <= -9) return halfDun;
    return KeepsDunBeforeSolstice(DayIndex(end)) ? halfDun : otherDun;
}

// Terms are numbered from 立春 (1) to 冬至 (22), then 小寒 (23) and 大寒 (24).
// A term interval runs between two term moments (slots Tk) and names the terms
// before, in and after it.
struct TermInterval {
    int start;
    int end;
    int previous;
    int current;
    int next;
};

constexpr std::array<TermInterval, 24> MakeTermIntervals() {
    std::array<TermInterval, 24> rows = {{
        {0, 23, 21, 22, 23},   // 大雪 冬至 小寒
        {23, 24, 22, 23, 24},  // 冬至 小寒 大寒
        {24, 1, 23, 24, 1},    // 小寒 大寒 立春
        {1, 2, 24, 1, 2},      // 大寒 立春 雨水
    }};
    for (int k = 2; k <= 21; ++k) rows[k + 2] = {k, k + 1, k - 1, k, k + 1};
    return rows;
}

constexpr std::array<TermInterval, 24> kTermIntervals = MakeTermIntervals();
constexpr TermInterval kLastTermInterval = {22, 25, 21, 22, 23};  // 大雪 冬至 小寒, and the fallback

static_assert(kTermIntervals.back().start == 21 && kTermIntervals.back().end == kLastTermInterval.start);

// The ju of a term for 上元, 中元 and 下元.
struct JuTriple {
    int term;
    std::string_view name;
    std::array<int, 3> ju;
};

// clang-format off
constexpr std::array<JuTriple, 24> kJuTriples = {{
    {22, "冬至", {1, 7, 4}}, {10, "夏至", {9, 3, 6}},
    {23, "小寒", {2, 8, 5}}, {11, "小暑", {8, 2, 5}},
    {24, "大寒", {3, 9, 6}}, {12, "大暑", {7, 1, 4}},
    {1,  "立春", {8, 5, 2}}, {13, "立秋", {2, 5, 8}},
    {2,  "雨水", {9, 6, 3}}, {14, "处暑", {1, 4, 7}},
    {3,  "惊蛰", {1, 7, 4}}, {15, "白露", {9, 3, 6}},
    {4,  "春分", {3, 9, 6}}, {16, "秋分", {7, 1, 4}},
    {5,  "清明", {4, 1, 7}}, {17, "寒露", {6, 9, 3}},
    {6,  "谷雨", {5, 2, 8}}, {18, "霜降", {5, 8, 2}},
    {7,  "立夏", {4, 1, 7}}, {19, "立冬", {6, 9, 3}},
    {8,  "小满", {5, 2, 8}}, {20, "小雪", {5, 8, 2}},
    {9,  "芒种", {6, 3, 9}}, {21, "大雪", {4, 7, 1}},
}};
// clang-format on

// Every term appears once; in the yang half (left column) each 元 adds 6 to the ju, in the
// yin half (right column) 3, counted round 1..9.
constexpr bool JuTriplesAreWellFormed() {
    std::array<int, 25> seen{};
    for (std::size_t row = 0; row < kJuTriples.size(); ++row) {
        const JuTriple& triple = kJuTriples[row];
        if (triple.term < 1 || triple.term > 24 || seen[triple.term]++ != 0) return false;
        const int step = row % 2 == 0 ? 6 : 3;
        for (int yuan = 0; yuan < 3; ++yuan) {
            if (triple.ju[yuan] < 1 || triple.ju[yuan] > 9) return false;
            if (yuan > 0 && triple.ju[yuan] != (triple.ju[yuan - 1] - 1 + step) % 9 + 1) return false;
        }
    }
    return true;
}
static_assert(JuTriplesAreWellFormed());

const std::array<int, 3>& JuTripleOf(int term) {
    return std::ranges::find(kJuTriples, term, &JuTriple::term)->ju;
}

}  // namespace

void QimenChart::ComputeDunAndJu() {
    const DateTime date = DateOf(chartMoment);
    for (const HalfYear& half : kHalfYears) {
        const DateTime start = TermMoment(half.start);
        const DateTime end = TermMoment(half.end);
        if (start <= chartMoment && chartMoment < end) {
            dun = DunInHalfYear(start, end, half.dun, date);
            break;
        }
    }

    const int yuan = YuanOfDay(dayGanZhi);
    const auto holds = [this](const TermInterval& interval) {
        return TermMoment(interval.start) <= chartMoment && chartMoment < TermMoment(interval.end);
    };
    const auto found = std::ranges::find_if(kTermIntervals, holds);
    const TermInterval& interval = found != kTermIntervals.end() ? *found : kLastTermInterval;
    const int head = HeadTest(TermMoment(interval.start), TermMoment(interval.end));
    const int term = head < 0 ? interval.previous : head == 0 ? interval.current : interval.next;
    ju = JuTripleOf(term)[yuan - 1];
}

int QimenChart::YuanOfDay(std::string_view dayName) {
    const int index = GanZhiIndex(StemIndex(CharAt(dayName, 0)), BranchIndex(CharAt(dayName, 1)));
    if (index == 0 || CharCount(dayName) != 2) return 3;
    return (index - 1) % kDaysPerHead / kDaysPerYuan + 1;
}

void QimenChart::HeadDates(DateTime start, DateTime end) {
    const auto headDay = [](DateTime date) {
        const int sinceHead = (DayIndex(date) - 1) % kDaysPerHead;  // [0, 14], days since the last 上元 start
        return sinceHead <= 8 ? AddDays(date, -sinceHead) : AddDays(date, kDaysPerHead - sinceHead);
    };
    juStartDay = headDay(start);
    nextJuStartDay = headDay(end);
}

int QimenChart::HeadTest(DateTime start, DateTime end) {
    HeadDates(DateOf(start), DateOf(end));
    const DateTime date = DateOf(chartMoment);
    if (date < juStartDay) return -1;
    return date < nextJuStartDay ? 0 : 1;
}

}  // namespace lumeo
