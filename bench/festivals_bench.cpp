// Festival and anniversary lookups as the month grid makes them: every day of
// a year, Gregorian and lunar keys.
#include <benchmark/benchmark.h>

#include <string>

#include "calendar/festivals.h"

namespace {

void BM_LabelsOfEveryDayOfAYear(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t found = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day) {
                const std::string key = lumeo::FestivalKey(month, day);
                found += lumeo::GregorianFestival(key).size() + lumeo::LunarFestival(key).size() +
                         lumeo::Anniversary(key).size();
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 12 * 30);
}
BENCHMARK(BM_LabelsOfEveryDayOfAYear);

void BM_ChineseNumerals(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lumeo::ChineseNumerals("2014"));
}
BENCHMARK(BM_ChineseNumerals);

}  // namespace

BENCHMARK_MAIN();
