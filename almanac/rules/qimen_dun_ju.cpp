// The time frame of the Qimen chart: dun by half-year, the 元 of the day, the
// term interval in force and its ju, with each term's ju taking effect from the
// 上元 start day nearest the term.

#include <algorithm>
#include <array>
#include <string_view>

#include "almanac/rules/qimen_chart.h"
#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

constexpr int kDaysPerYuan = 5;
constexpr int kDaysPerHead = 3 * kDaysPerYuan;  // one 上元, 中元 and 下元 run

// The day index 1..60 of a moment (the day changes at 23:00); 0 outside the pillars' range.
int DayIndex(DateTime moment) {
    const std::optional<FourPillars> pillars = PillarsOf(moment);
    return pillars ? pillars->day.index() : 0;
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

// A term interval runs between two term moments (slots Tk, where T1..T24 follow the term
// numbers from 立春) and names the terms before, in and after it.
struct TermInterval {
    int start;
    int end;
    SolarTerm previous;
    SolarTerm current;
    SolarTerm next;
};

// The term of number 1..24 from 立春, the numbering the slots Tk follow.
constexpr SolarTerm TermOfSlot(int k) {
    return *SolarTermOfNumber(k);
}

constexpr std::array<TermInterval, 24> MakeTermIntervals() {
    using enum SolarTerm;
    std::array<TermInterval, 24> rows = {{
        {0, 23, kHeavySnow, kWinterSolstice, kMinorCold},
        {23, 24, kWinterSolstice, kMinorCold, kMajorCold},
        {24, 1, kMinorCold, kMajorCold, kSpringBegins},
        {1, 2, kMajorCold, kSpringBegins, kRainWater},
    }};
    for (int k = 2; k <= 21; ++k) rows[k + 2] = {k, k + 1, TermOfSlot(k - 1), TermOfSlot(k), TermOfSlot(k + 1)};
    return rows;
}

constexpr std::array<TermInterval, 24> kTermIntervals = MakeTermIntervals();
// 大雪 冬至 小寒, and the fallback.
constexpr TermInterval kLastTermInterval = {22, 25, SolarTerm::kHeavySnow, SolarTerm::kWinterSolstice,
                                            SolarTerm::kMinorCold};

static_assert(kTermIntervals.back().start == 21 && kTermIntervals.back().end == kLastTermInterval.start);
static_assert(kTermIntervals[4].current == SolarTerm::kRainWater &&
              kTermIntervals.back().next == SolarTerm::kWinterSolstice);

// The ju of a term for 上元, 中元 and 下元.
struct JuTriple {
    SolarTerm term;
    std::array<int, 3> ju;
};

// clang-format off
constexpr std::array<JuTriple, 24> kJuTriples = {{
    {SolarTerm::kWinterSolstice, {1, 7, 4}}, {SolarTerm::kSummerSolstice, {9, 3, 6}},
    {SolarTerm::kMinorCold,      {2, 8, 5}}, {SolarTerm::kSlightHeat,     {8, 2, 5}},
    {SolarTerm::kMajorCold,      {3, 9, 6}}, {SolarTerm::kGreatHeat,      {7, 1, 4}},
    {SolarTerm::kSpringBegins,   {8, 5, 2}}, {SolarTerm::kAutumnBegins,   {2, 5, 8}},
    {SolarTerm::kRainWater,      {9, 6, 3}}, {SolarTerm::kHeatEnds,       {1, 4, 7}},
    {SolarTerm::kInsectsWaken,   {1, 7, 4}}, {SolarTerm::kWhiteDew,       {9, 3, 6}},
    {SolarTerm::kSpringEquinox,  {3, 9, 6}}, {SolarTerm::kAutumnEquinox,  {7, 1, 4}},
    {SolarTerm::kClearBright,    {4, 1, 7}}, {SolarTerm::kColdDew,        {6, 9, 3}},
    {SolarTerm::kGrainRain,      {5, 2, 8}}, {SolarTerm::kFrostDescends,  {5, 8, 2}},
    {SolarTerm::kSummerBegins,   {4, 1, 7}}, {SolarTerm::kWinterBegins,   {6, 9, 3}},
    {SolarTerm::kGrainBuds,      {5, 2, 8}}, {SolarTerm::kLightSnow,      {5, 8, 2}},
    {SolarTerm::kGrainInEar,     {6, 3, 9}}, {SolarTerm::kHeavySnow,      {4, 7, 1}},
}};
// clang-format on

// Every term appears once; in the yang half (left column) each 元 adds 6 to the ju, in the
// yin half (right column) 3, counted round 1..9.
constexpr bool JuTriplesAreWellFormed() {
    std::array<int, kSolarTermCount + 1> seen{};
    for (std::size_t row = 0; row < kJuTriples.size(); ++row) {
        const JuTriple& triple = kJuTriples[row];
        if (seen[SlotOf(triple.term)]++ != 0) return false;
        const int step = row % 2 == 0 ? 6 : 3;
        for (int yuan = 0; yuan < 3; ++yuan) {
            if (triple.ju[yuan] < 1 || triple.ju[yuan] > 9) return false;
            if (yuan > 0 && triple.ju[yuan] != (triple.ju[yuan - 1] - 1 + step) % 9 + 1) return false;
        }
    }
    return true;
}
static_assert(JuTriplesAreWellFormed());

const std::array<int, 3>& JuTripleOf(SolarTerm term) {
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
    const SolarTerm term = head < 0 ? interval.previous : head == 0 ? interval.current : interval.next;
    ju = JuTripleOf(term)[yuan - 1];
}

int QimenChart::YuanOfDay(std::optional<GanZhi> day) {
    if (!day) return 3;
    return (day->index() - 1) % kDaysPerHead / kDaysPerYuan + 1;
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
