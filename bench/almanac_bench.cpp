// Per-day cost of the almanac page's day lookups: the seven indicator lookups and the four
// rule classes, over every day of 2014 at 12:00. The calendar inputs are prepared beforehand,
// so the figures cover the lookups alone. Each benchmark reports its time per day.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "almanac/branch_relations.h"
#include "almanac/day_officers.h"
#include "almanac/nine_stars.h"
#include "almanac/page_labels.h"
#include "almanac/rules/day_evil_stars.h"
#include "almanac/rules/day_good_spirits.h"
#include "almanac/rules/lucky_hours.h"
#include "almanac/rules/peng_zu_taboos.h"
#include "calendar/date_time.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"

namespace lumeo {
namespace {

// What the page takes from the calendar engine for one moment.
struct DayInputs {
    DateTime moment;
    int year;
    int lunarMonth;
    int lunarDay;
    GanZhi day;
    GanZhi hour;
    std::string officer;
};

std::vector<DayInputs> DaysOf2014AtNoon() {
    std::vector<DayInputs> days;
    for (DateTime moment = MakeDateTime(2014, 1, 1, 12); moment < MakeDateTime(2015, 1, 1);
         moment = AddDays(moment, 1)) {
        const LunarDate lunar = *SolarToLunar(moment);
        const FourPillars pillars = *PillarsOf(moment);
        days.push_back({moment, SplitDateTime(moment).year, lunar.month, lunar.day, pillars.day, pillars.hour,
                        DayOfficer(lunar.month, pillars.day.branch())});
    }
    return days;
}

const std::vector<DayInputs>& Days() {
    static const std::vector<DayInputs> days = DaysOf2014AtNoon();
    return days;
}

// Day and hour nine stars, officer, advice, Yang Gong taboo, clash and harm, lunar mansion.
std::size_t IndicatorLookups(const DayInputs& day) {
    const std::string officer = DayOfficer(day.lunarMonth, day.day.branch());
    const YearTerms terms(day.year);
    return DayNineStar(day.day, day.moment, terms).size() +
           HourNineStars(day.day.branch(), day.moment, day.hour.branch(), terms).size() + officer.size() +
           OfficerAdvice(officer).size() + YangGongTaboo(day.lunarMonth, day.lunarDay).size() +
           DayClashHarmText(day.day.branch()).size() + LunarMansion(day.moment).size();
}

// Each rule class as the page uses it: a fresh object, computed and read once.
std::size_t PengZuTaboosText(const DayInputs& day) {
    PengZuTaboos taboos;
    taboos.Compute(day.day, day.officer);
    return taboos.Text().size();
}

std::size_t DayEvilStarsText(const DayInputs& day) {
    DayEvilStars evilStars;
    evilStars.Compute(day.day, day.lunarMonth);
    return evilStars.Text().size();
}

std::size_t DayGoodSpiritsText(const DayInputs& day) {
    DayGoodSpirits goodSpirits;
    goodSpirits.Compute(day.day, day.lunarMonth);
    return goodSpirits.Text().size();
}

std::size_t LuckyHoursText(const DayInputs& day) {
    LuckyHours luckyHours;
    luckyHours.Compute(day.day);
    return luckyHours.Text().size();
}

std::size_t RuleClasses(const DayInputs& day) {
    return PengZuTaboosText(day) + DayEvilStarsText(day) + DayGoodSpiritsText(day) + LuckyHoursText(day);
}

template <std::size_t (*Lookups)(const DayInputs&)>
void PerDay(benchmark::State& state) {
    const std::vector<DayInputs>& days = Days();
    for (auto _ : state) {
        for (const DayInputs& day : days) benchmark::DoNotOptimize(Lookups(day));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(days.size()));
    state.counters["per_day"] = benchmark::Counter(static_cast<double>(state.iterations() * days.size()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::size_t AllLookups(const DayInputs& day) {
    return IndicatorLookups(day) + RuleClasses(day);
}

BENCHMARK(PerDay<PengZuTaboosText>)->Name("PengZuTaboos/2014")->Unit(benchmark::kMillisecond);
BENCHMARK(PerDay<DayEvilStarsText>)->Name("DayEvilStars/2014")->Unit(benchmark::kMillisecond);
BENCHMARK(PerDay<DayGoodSpiritsText>)->Name("DayGoodSpirits/2014")->Unit(benchmark::kMillisecond);
BENCHMARK(PerDay<LuckyHoursText>)->Name("LuckyHours/2014")->Unit(benchmark::kMillisecond);
BENCHMARK(PerDay<IndicatorLookups>)->Name("IndicatorLookups/2014")->Unit(benchmark::kMillisecond);
BENCHMARK(PerDay<RuleClasses>)->Name("RuleClasses/2014")->Unit(benchmark::kMillisecond);
BENCHMARK(PerDay<AllLookups>)->Name("IndicatorsAndRules/2014")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumeo

BENCHMARK_MAIN();
