// The month grid: ShowMonth for every month from 1901 to 2048 on an offscreen
// month page (texts, colours and tips of all 42 cells, with and without the
// holiday marks); the same cell contents
// without widgets, to tell the calendar work from the widget work; and one
// month shown and painted.

#include <benchmark/benchmark.h>

#include "tests/views/month_page.h"

namespace lumeo {
namespace {

constexpr int kMonths = (kLastGridYear - kFirstGridYear + 1) * 12;

template <typename ShowOne>
void ForEveryMonth(ShowOne show) {
    for (int year = kFirstGridYear; year <= kLastGridYear; ++year) {
        for (int month = 1; month <= 12; ++month) show(MakeDateTime(year, month, 1, 1, 1, 1));
    }
}

void CountMonths(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kMonths);
    // Seconds per month, printed with an SI prefix (u = microseconds).
    state.counters["time_per_month"] = benchmark::Counter(static_cast<double>(state.iterations() * kMonths),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The month page with its cells and lines already made by a first build.
struct BuiltMonthPage : MonthPage {
    BuiltMonthPage() { grid.ShowMonth(MakeDateTime(2014, 10, 1, 1, 1, 1)); }
};

// Argument 1: with the holiday marks; 0: marks switched off.
void BM_ShowMonthEveryMonth(benchmark::State& state) {
    BuiltMonthPage page;
    page.state.showHolidays = state.range(0) != 0;
    for (auto _ : state) {
        ForEveryMonth([&page](DateTime moment) { page.grid.ShowMonth(moment); });
    }
    CountMonths(state);
}
BENCHMARK(BM_ShowMonthEveryMonth)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_MonthCellsEveryMonth(benchmark::State& state) {
    for (auto _ : state) {
        ForEveryMonth([](DateTime moment) {
            const MonthState month = MonthStateOf(moment);
            for (int k = 1; k <= kGridCells; ++k) benchmark::DoNotOptimize(CellAt(month, k));
        });
    }
    CountMonths(state);
}
BENCHMARK(BM_MonthCellsEveryMonth)->Unit(benchmark::kMillisecond);

// One month shown and painted: ShowMonth, then the whole page drawn offscreen.
void BM_ShowAndPaintOneMonth(benchmark::State& state) {
    BuiltMonthPage page;
    int month = 0;
    for (auto _ : state) {
        page.grid.ShowMonth(MakeDateTime(2014, month % 12 + 1, 1, 1, 1, 1));
        benchmark::DoNotOptimize(page.ylBox.grab());
        ++month;
    }
}
BENCHMARK(BM_ShowAndPaintOneMonth)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumeo
