// Cost of one Qimen chart as the almanac page makes it: construct (time frame),
// compute (dun, ju, plates) and draw into the nine palace cells and the title,
// for every double-hour of 2014. Times are reported per chart; the parts are
// measured apart as well.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "almanac/rules/qimen_chart.h"
#include "calendar/date_time.h"

namespace lumeo {
namespace {

std::vector<DateTime> DoubleHoursOf2014() {
    std::vector<DateTime> moments;
    for (DateTime day = MakeDateTime(2014, 1, 1); day < MakeDateTime(2015, 1, 1); day = AddDays(day, 1)) {
        const DateTimeParts date = SplitDateTime(day);
        for (int hour = 0; hour < 24; hour += 2) moments.push_back(MakeDateTime(date.year, date.month, date.day, hour));
    }
    return moments;
}

void ReportPerChart(benchmark::State& state, std::size_t charts) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * charts));
    state.counters["per_chart"] = benchmark::Counter(static_cast<double>(state.iterations() * charts),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_QimenChartWhole(benchmark::State& state) {
    const std::vector<DateTime> moments = DoubleHoursOf2014();
    for (auto _ : state) {
        for (const DateTime moment : moments) {
            QimenChart chart(moment);
            chart.Compute();
            QimenChartTexts texts = chart.Draw();
            benchmark::DoNotOptimize(texts);
        }
    }
    ReportPerChart(state, moments.size());
}
BENCHMARK(BM_QimenChartWhole)->Unit(benchmark::kMillisecond);

void BM_QimenChartConstruct(benchmark::State& state) {
    const std::vector<DateTime> moments = DoubleHoursOf2014();
    for (auto _ : state) {
        for (const DateTime moment : moments) {
            QimenChart chart(moment);
            benchmark::DoNotOptimize(chart);
        }
    }
    ReportPerChart(state, moments.size());
}
BENCHMARK(BM_QimenChartConstruct)->Unit(benchmark::kMillisecond);

void BM_QimenChartCompute(benchmark::State& state) {
    std::vector<QimenChart> charts;
    for (const DateTime moment : DoubleHoursOf2014()) charts.emplace_back(moment);
    for (auto _ : state) {
        for (QimenChart& chart : charts) chart.Compute();
        benchmark::ClobberMemory();
    }
    ReportPerChart(state, charts.size());
}
BENCHMARK(BM_QimenChartCompute)->Unit(benchmark::kMillisecond);

void BM_QimenChartDraw(benchmark::State& state) {
    std::vector<QimenChart> charts;
    for (const DateTime moment : DoubleHoursOf2014()) {
        charts.emplace_back(moment);
        charts.back().Compute();
    }
    for (auto _ : state) {
        for (const QimenChart& chart : charts) {
            QimenChartTexts texts = chart.Draw();
            benchmark::DoNotOptimize(texts);
        }
    }
    ReportPerChart(state, charts.size());
}
BENCHMARK(BM_QimenChartDraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumeo

BENCHMARK_MAIN();
