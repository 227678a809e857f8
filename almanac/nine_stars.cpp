#include "almanac/nine_stars.h"

#include <array>
#include <cstddef>
#include <optional>

#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"
#include "calendar/year_terms.h"

namespace lumeo {
namespace {

constexpr SolarTerm kSummerSolstice = SolarTerm::kSummerSolstice;
constexpr SolarTerm kWinterSolstice = SolarTerm::kWinterSolstice;

constexpr std::array<std::string_view, 9> kNineStarNames = {"一白", "二黑", "三碧", "四绿", "五黄",
                                                            "六白", "七赤", "八白", "九紫"};

// Star number 1..9 of a name; 0 for anything else.
constexpr int StarNumber(std::string_view name) {
    for (std::size_t i = 0; i < kNineStarNames.size(); ++i) {
        if (kNineStarNames[i] == name) return static_cast<int>(i) + 1;
    }
    return 0;
}

enum class Order { kAscending, kDescending };

// A run of stars from `first`, each entry one star up (ascending) or down, wrapping within 1..9.
struct StarRun {
    int first;
    Order order;
};

constexpr bool SameRun(StarRun a, StarRun b) {
    return a.first == b.first && a.order == b.order;
}

// Star number of entry `entry` (from 1) of the run.
constexpr int StarOfEntry(StarRun run, int entry) {
    const int step = run.order == Order::kAscending ? entry - 1 : 1 - entry;
    return ((run.first - 1 + step) % 9 + 9) % 9 + 1;  // [1, 9]
}

std::string StarName(int star) {
    return std::string(kNineStarNames[star - 1]);
}

// ---- Year ----------------------------------------------------------------

// Calls visit(word) for each blank-separated word of `list` until it answers true; true when one did.
template <typename Visit>
constexpr bool AnyWord(std::string_view list, Visit visit) {
    for (;;) {
        const std::size_t blank = list.find(' ');
        if (visit(list.substr(0, blank))) return true;
        if (blank == std::string_view::npos) return false;
        list.remove_prefix(blank + 1);
    }
}

// Era columns: before 1924 and from 2044; 1924-1983; 1984-2043.
struct YearGroup {
    std::string_view names;
    std::array<std::string_view, 3> stars;
};

constexpr std::array<YearGroup, 9> kYearGroups = {{
    {"甲子 癸酉 壬午 辛卯 庚子 己酉 戊午", {"一白", "四绿", "七赤"}},
    {"乙丑 甲戌 癸未 壬辰 辛丑 庚戌 己未", {"九紫", "三碧", "六白"}},
    {"丙寅 乙亥 甲申 癸巳 壬寅 辛亥 庚申", {"八白", "二黑", "五黄"}},
    {"丁卯 丙子 乙酉 甲午 癸卯 壬子 辛酉", {"七赤", "一白", "四绿"}},
    {"戊辰 丁丑 丙戌 乙未 甲辰 癸丑 壬戌", {"六白", "九紫", "三碧"}},
    {"己巳 戊寅 丁亥 丙申 乙巳 甲寅 癸亥", {"五黄", "八白", "二黑"}},
    {"庚午 己卯 戊子 丁酉 丙午 乙卯", {"四绿", "七赤", "一白"}},
    {"辛未 庚辰 己丑 戊戌 丁未 丙辰", {"三碧", "六白", "九紫"}},
    {"壬申 辛巳 庚寅 己亥 戊申 丁巳", {"二黑", "五黄", "八白"}},
}};

// The groups hold the 60 names, each exactly once, in the group (n - 1) mod 9 + 1 of its index n.
constexpr bool YearGroupsPartitionTheCycle() {
    int words = 0;
    for (const YearGroup& group : kYearGroups) {
        AnyWord(group.names, [&](std::string_view) {
            ++words;
            return false;
        });
    }
    if (words != 60) return false;
    for (int n = 1; n <= 60; ++n) {
        const GanZhi pair = *GanZhi::OfIndex(n);
        const std::string_view stem = StemName(pair.stem());
        const std::string_view branch = BranchName(pair.branch());
        int holders = 0;
        bool inOwnGroup = false;
        for (std::size_t g = 0; g < kYearGroups.size(); ++g) {
            AnyWord(kYearGroups[g].names, [&](std::string_view word) {
                if (word.substr(0, stem.size()) == stem && word.substr(stem.size()) == branch) {
                    ++holders;
                    inOwnGroup = static_cast<int>(g) == (n - 1) % 9;
                }
                return false;
            });
        }
        if (holders != 1 || !inOwnGroup) return false;
    }
    return true;
}
static_assert(YearGroupsPartitionTheCycle());

// In each era column the stars descend by one from group to group.
constexpr bool YearStarsDescend() {
    for (std::size_t era = 0; era < 3; ++era) {
        const int first = StarNumber(kYearGroups[0].stars[era]);
        if (first == 0) return false;
        for (std::size_t g = 0; g < kYearGroups.size(); ++g) {
            const int expected = StarOfEntry({first, Order::kDescending}, static_cast<int>(g) + 1);
            if (StarNumber(kYearGroups[g].stars[era]) != expected) return false;
        }
    }
    return true;
}
static_assert(YearStarsDescend());

std::size_t EraColumn(int lunarYear) {
    if (lunarYear < 1924 || lunarYear >= 2044) return 0;
    return lunarYear < 1984 ? 1 : 2;
}

// ---- Month and hour: day and year branches fall into three groups ---------

// 子 午 卯 酉, then 辰 戌 丑 未, then 寅 申 巳 亥: every third branch from 子, 丑 and 寅.
constexpr std::size_t BranchGroup(Branch branch) {
    return static_cast<std::size_t>(branch) % 3;
}
static_assert(BranchGroup(Branch::kWu) == 0 && BranchGroup(Branch::kXu) == 1 && BranchGroup(Branch::kHai) == 2);

// By branch group: the stars of lunar months 1..12.
constexpr std::array<StarRun, 3> kMonthRuns = {{
    {8, Order::kDescending},  // 子 午 卯 酉
    {5, Order::kDescending},  // 辰 戌 丑 未
    {2, Order::kDescending},  // 寅 申 巳 亥
}};

enum HalfYear { kYang, kYin };

// By branch group: the yang line (from 冬至) and the yin line (from 夏至).
constexpr std::array<std::array<std::string_view, 2>, 3> kHourStarLines = {{
    {{
        // 子 午 卯 酉
        "子【一白】 丑【二黑】 寅【三碧】 卯【四绿】 辰【五黄】 巳【六白】<br><br>"
        "           午【七赤】 未【八白】 申【九紫】 酉【一白】 戌【二黑】 亥【三碧】",
        "子【九紫】 丑【八白】 寅【七赤】 卯【六白】 辰【五黄】 巳【四绿】<br><br>"
        "           午【三碧】 未【二黑】 申【一白】 酉【九紫】 戌【八白】 亥【七赤】",
    }},
    {{
        // 辰 戌 丑 未
        "子【四绿】 丑【五黄】 寅【六白】 卯【七赤】 辰【八白】 巳【九紫】<br><br>"
        "           午【一白】 未【二黑】 申【三碧】 酉【四绿】 戌【五黄】 亥【六白】",
        "子【六白】 丑【五黄】 寅【四绿】 卯【三碧】 辰【二黑】 巳【一白】<br><br>"
        "           午【九紫】 未【八白】 申【七赤】 酉【六白】 戌【五黄】 亥【四绿】",
    }},
    {{
        // 寅 申 巳 亥
        "子【七赤】 丑【八白】 寅【九紫】 卯【一白】 辰【二黑】 巳【三碧】<br><br>"
        "           午【四绿】 未【五黄】 申【六白】 酉【七赤】 戌【八白】 亥【九紫】",
        "子【三碧】 丑【二黑】 寅【一白】 卯【九紫】 辰【八白】 巳【七赤】<br><br>"
        "           午【六白】 未【五黄】 申【四绿】 酉【三碧】 戌【二黑】 亥【一白】",
    }},
}};

// ---- Day -----------------------------------------------------------------

// A period runs from its start term (of year y + startYearOffset) until endTerm of year y;
// the last one, without end term, takes every other moment. Its days follow `beforeSwitch`
// until the first 甲子 day on or after the start term's day, then `fromSwitch`.
struct DayPeriod {
    int startYearOffset;
    SolarTerm startTerm;
    std::optional<SolarTerm> endTerm;
    StarRun beforeSwitch;
    StarRun fromSwitch;
};

// clang-format off
constexpr std::array<DayPeriod, 7> kDayPeriods = {{
    {-1, kWinterSolstice, SolarTerm::kRainWater, {6, Order::kDescending}, {1, Order::kAscending}},                 // A
    {0, SolarTerm::kRainWater, SolarTerm::kGrainRain, {1, Order::kAscending}, {7, Order::kAscending}},             // B
    {0, SolarTerm::kGrainRain, kSummerSolstice, {7, Order::kAscending}, {4, Order::kAscending}},                   // C
    {0, kSummerSolstice, SolarTerm::kHeatEnds, {4, Order::kAscending}, {9, Order::kDescending}},                   // D
    {0, SolarTerm::kHeatEnds, SolarTerm::kFrostDescends, {9, Order::kDescending}, {3, Order::kDescending}},        // E
    {0, SolarTerm::kFrostDescends, kWinterSolstice, {3, Order::kDescending}, {6, Order::kDescending}},             // F
    {0, kWinterSolstice, std::nullopt, {6, Order::kDescending}, {1, Order::kAscending}},                           // G
}};
// clang-format on

// Each period ends where the next starts, and keeps the previous period's run until its switch.
constexpr bool DayPeriodsChain() {
    for (std::size_t i = 0; i + 1 < kDayPeriods.size(); ++i) {
        const DayPeriod& period = kDayPeriods[i];
        const DayPeriod& next = kDayPeriods[i + 1];
        if (period.endTerm != next.startTerm) return false;
        if (!SameRun(period.fromSwitch, next.beforeSwitch)) return false;
    }
    const DayPeriod& first = kDayPeriods.front();
    const DayPeriod& last = kDayPeriods.back();
    return first.startTerm == kWinterSolstice && last.startTerm == kWinterSolstice && !last.endTerm &&
           SameRun(first.beforeSwitch, last.beforeSwitch) && SameRun(first.fromSwitch, last.fromSwitch);
}
static_assert(DayPeriodsChain());

constexpr int kCycleDays = 60;

// The day pillar's index at a moment. The calendar gives pillars from its first lunar day
// (1901-02-19) on; the 冬至 of 1900, which starts the first days of that range, is read
// one cycle later, where the index is the same. 0 where neither has pillars.
int DayIndexAt(DateTime moment) {
    std::optional<FourPillars> pillars = PillarsOf(moment);
    if (!pillars) pillars = PillarsOf(AddDays(moment, kCycleDays));
    return pillars ? pillars->day.index() : 0;
}

DateTime PeriodStart(const DayPeriod& period, const YearTerms& terms) {
    return terms.Moment(terms.year() + period.startYearOffset, period.startTerm);
}

// The first 甲子 day on or after the day of `termMoment` (from 23:00 the day is already the next one's).
DateTime SwitchDate(DateTime termMoment) {
    const int v = DayIndexAt(termMoment);
    const int c = v == 1 ? 0 : kCycleDays + 1 - v;  // [0, 59] for v in 1..60
    return AddDays(DateOf(termMoment), c);
}

}  // namespace

std::string YearNineStar(int lunarYear, GanZhi yearPillar) {
    // Each pair's group, as the table's names are checked to lie above.
    const std::size_t group = static_cast<std::size_t>(yearPillar.index() - 1) % kYearGroups.size();
    return std::string(kYearGroups[group].stars[EraColumn(lunarYear)]);
}

std::string MonthNineStar(Branch yearBranch, int lunarMonth) {
    return StarName(StarOfEntry(kMonthRuns[BranchGroup(yearBranch)], lunarMonth));
}

std::string DayNineStar(GanZhi dayPillar, DateTime moment, const YearTerms& terms) {
    const int p = (dayPillar.index() - 1) % 9 + 1;  // [1, 9]
    const DayPeriod* period = &kDayPeriods.back();  // every moment outside the bounded periods
    for (std::size_t i = 0; i + 1 < kDayPeriods.size(); ++i) {
        const DayPeriod& bounded = kDayPeriods[i];
        if (PeriodStart(bounded, terms) <= moment && moment < terms.Moment(terms.year(), *bounded.endTerm)) {
            period = &bounded;
            break;
        }
    }
    const StarRun run = moment < SwitchDate(PeriodStart(*period, terms)) ? period->beforeSwitch : period->fromSwitch;
    return StarName(StarOfEntry(run, p));
}

std::string HourNineStarLine(Branch dayBranch, DateTime moment, const YearTerms& terms) {
    const int y = terms.year();
    const DateTime winterBefore = terms.Moment(y - 1, kWinterSolstice);
    const DateTime summer = terms.Moment(y, kSummerSolstice);
    const DateTime winter = terms.Moment(y, kWinterSolstice);
    const DateTime summerAfter = terms.Moment(y + 1, kSummerSolstice);
    HalfYear half;
    if (winterBefore <= moment && moment < summer) {
        half = kYang;
    } else if (summer <= moment && moment < winter) {
        half = kYin;
    } else if (winter <= moment && moment < summerAfter) {
        half = kYang;
    } else {
        return {};
    }
    return std::string(kHourStarLines[BranchGroup(dayBranch)][half]);
}

std::string HourNineStars(Branch dayBranch, DateTime moment, Branch hourBranch, const YearTerms& terms) {
    std::string line = HourNineStarLine(dayBranch, moment, terms);
    // Both texts are UTF-8, so a byte match of a whole character starts on a character boundary.
    const std::size_t entryStart = line.find(BranchName(hourBranch));
    if (entryStart == std::string::npos) return line;
    constexpr std::string_view kClose = "】";
    const std::size_t close = line.find(kClose, entryStart);
    if (close == std::string::npos) return line;
    const std::size_t entryLength = close + kClose.size() - entryStart;
    const std::string entry = line.substr(entryStart, entryLength);
    line.replace(entryStart, entryLength, "<font color=#9933FF>" + entry + "</font>");
    return line;
}

}  // namespace lumeo
