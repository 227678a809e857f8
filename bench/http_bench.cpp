// Hostile answers against the fetch: a server on 127.0.0.1 sending one-byte
// chunks for ever, the costliest answer per byte for Qt's reader. Reported:
// how long after its deadline the fetch ended (late_ms) and the process's peak
// resident memory (peak_rss_mb). With a cap larger than what the deadline lets
// through, the deadline ends the fetch; with a small one, the cap does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>

#include "platform/http_get.h"
#include "tests/support/local_http_server.h"

namespace {

using lumeo::test_support::FixtureResponse;

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void FetchEndlessChunks(benchmark::State& state, qint64 maxBytes) {
    lumeo::test_support::ThreadedHttpServer server({200, "x", {}, FixtureResponse::Delivery::EndlessChunks});
    lumeo::HttpGetLimits limits;
    limits.maxBytes = maxBytes;
    limits.deadline = std::chrono::milliseconds(state.range(0));
    double lateMs = 0;
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        const lumeo::HttpResponse response = lumeo::HttpGet(server.Url(), limits);
        const double ms = static_cast<double>(elapsed.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        lateMs = std::max(lateMs, ms - static_cast<double>(state.range(0)));
        if (response.ok) state.SkipWithError("an endless answer was taken whole");
    }
    state.counters["late_ms"] = lateMs;
    state.counters["peak_rss_mb"] = PeakResidentMb();
}

void BM_EndlessChunksEndedByTheDeadline(benchmark::State& state) {
    FetchEndlessChunks(state, lumeo::kPageByteCap * 64);
}
BENCHMARK(BM_EndlessChunksEndedByTheDeadline)->Arg(2000)->Arg(15000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_EndlessChunksEndedByTheCap(benchmark::State& state) {
    FetchEndlessChunks(state, lumeo::kPictureByteCap);
}
BENCHMARK(BM_EndlessChunksEndedByTheCap)->Arg(15000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
