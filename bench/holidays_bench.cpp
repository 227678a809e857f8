// Holiday lookups as the month grid makes them: every day of a year, from the
// built-in table and through a calendar with a few user overrides.
#include <benchmark/benchmark.h>

#include "calendar/holiday_file.h"
#include "calendar/holidays.h"

namespace {

void BM_HolidayMarkOfEveryDayOfAYear(benchmark::State& state) {
    for (auto _ : state) {
        int marked = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day) marked += lumeo::HolidayMarkOf(2024, month, day).has_value();
        }
        benchmark::DoNotOptimize(marked);
    }
    state.SetItemsProcessed(state.iterations() * 12 * 30);
}
BENCHMARK(BM_HolidayMarkOfEveryDayOfAYear);

void BM_CalendarMarkOfEveryDayOfAYear(benchmark::State& state) {
    const lumeo::HolidayFile file =
        lumeo::ParseHolidayFile("2024-02-09 休 除夕\n2024-02-10 -\n2024-06-08 休 端午\n2024-12-31 休 年假\n");
    for (auto _ : state) {
        int marked = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day) marked += file.calendar.MarkOf(2024, month, day).has_value();
        }
        benchmark::DoNotOptimize(marked);
    }
    state.SetItemsProcessed(state.iterations() * 12 * 30);
}
BENCHMARK(BM_CalendarMarkOfEveryDayOfAYear);

}  // namespace

BENCHMARK_MAIN();
