// The calendar export: every year the lunar calendar covers (1901-2048, 148
// years) with all six kinds of events, composed and written as iCalendar
// text, and each kind alone over the same years; and one run of the kept
// file's work (two years of the default kinds, compared with the file before).
#include <benchmark/benchmark.h>

#include "calendar/calendar_export.h"

namespace {

using lumeo::ExportKind;

void ExportWholeRange(benchmark::State& state, lumeo::ExportKinds kinds) {
    const lumeo::ExportRequest request{{1901, 2048}, kinds, nullptr};
    const lumeo::ExportIdentity identity = lumeo::ExportIdentityOf("8.1.0", "org.example.Lumeo");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = lumeo::ExportCalendar(request, identity, lumeo::MakeDateTime(2026, 12, 14));
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_IcsAllKinds1901To2048(benchmark::State& state) {
    ExportWholeRange(state, lumeo::KindsOf({ExportKind::kTerms, ExportKind::kFestivals, ExportKind::kObservances,
                                            ExportKind::kRestDays, ExportKind::kWorkDays, ExportKind::kLunar}));
}
BENCHMARK(BM_IcsAllKinds1901To2048)->Unit(benchmark::kMillisecond);

void BM_IcsOneKind1901To2048(benchmark::State& state) {
    const auto kind = static_cast<ExportKind>(state.range(0));
    state.SetLabel(std::string(lumeo::ExportKindWord(kind)));
    ExportWholeRange(state, lumeo::KindsOf({kind}));
}
BENCHMARK(BM_IcsOneKind1901To2048)
    ->DenseRange(0, static_cast<int>(lumeo::kExportKindCount) - 1)
    ->Unit(benchmark::kMillisecond);

void BM_KeptFileTwoYears(benchmark::State& state) {
    const lumeo::ExportRequest request{lumeo::KeptCalendarYears(2026), lumeo::DefaultExportKinds(), nullptr};
    const lumeo::ExportIdentity identity = lumeo::ExportIdentityOf("8.1.0", "org.example.Lumeo");
    const std::string before = lumeo::ExportCalendar(request, identity, lumeo::MakeDateTime(2026, 12, 13));
    for (auto _ : state) {
        const std::string text = lumeo::ExportCalendar(request, identity, lumeo::MakeDateTime(2026, 12, 14));
        benchmark::DoNotOptimize(lumeo::SameIcsBesidesStamps(before, text));
    }
}
BENCHMARK(BM_KeptFileTwoYears)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
