// Lunar conversion and the four pillars over their whole ranges; the figure
// per call is the time per iteration divided by the items processed.

#include <benchmark/benchmark.h>

#include <vector>

#include "calendar/date_time.h"
#include "calendar/day_info.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"

namespace {

using namespace lumeo;

std::vector<DateTime> EveryDay(int hour) {
    std::vector<DateTime> days;
    for (DateTime day = MakeDateTime(1901, 2, 19, hour); day <= MakeDateTime(2048, 12, 31, hour);
         day = AddDays(day, 1)) {
        days.push_back(day);
    }
    return days;
}

std::vector<LunarDate> EveryLunarDay() {
    std::vector<LunarDate> days;
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                const int length = LunarMonthDays(year, month, leap);
                for (int day = 1; day <= length; ++day) days.push_back({year, month, day, leap});
            }
        }
    }
    return days;
}

void BM_SolarToLunar(benchmark::State& state) {
    const std::vector<DateTime> days = EveryDay(0);
    for (auto _ : state) {
        for (const DateTime day : days) benchmark::DoNotOptimize(SolarToLunar(day));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
BENCHMARK(BM_SolarToLunar)->Unit(benchmark::kMillisecond);

void BM_PillarsOf(benchmark::State& state) {
    const std::vector<DateTime> days = EveryDay(12);
    for (auto _ : state) {
        for (const DateTime day : days) benchmark::DoNotOptimize(PillarsOf(day));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
BENCHMARK(BM_PillarsOf)->Unit(benchmark::kMillisecond);

// Every lunar date that exists, the last days of lunar 2048 and 2049 included
// (those fail: their Gregorian days are after 2048).
void BM_LunarToSolar(benchmark::State& state) {
    const std::vector<LunarDate> days = EveryLunarDay();
    for (auto _ : state) {
        for (const LunarDate& d : days) benchmark::DoNotOptimize(LunarToSolar(d));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
BENCHMARK(BM_LunarToSolar)->Unit(benchmark::kMillisecond);

// One DayInfo label per day of 2014, as the today panel makes it.
void BM_DayLabel(benchmark::State& state) {
    std::vector<DateTime> days;
    for (int i = 0; i < 365; ++i) days.push_back(MakeDateTime(2014, 1, 1 + i, 12));
    for (auto _ : state) {
        for (const DateTime day : days) {
            DayInfo info;
            info.SetDate(day);
            benchmark::DoNotOptimize(info.DayLabel(false));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
BENCHMARK(BM_DayLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
