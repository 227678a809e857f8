// A stored background picture as the start reads it: the file decoded no larger
// than the calendar box needs and cut to cover it. A strip of 1 x 100,000
// pixels (a 467-byte PNG) against a 4000 x 3000 photo; peak_rss_mb is the
// process's peak resident memory after the runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "platform/picture_file.h"
#include "views/cover_geometry.h"

namespace {

void CoverFromFile(benchmark::State& state, QSize size) {
    const QString path = QDir::temp().filePath(QStringLiteral("lumeo_backdrop_bench.png"));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(path, "PNG");
    for (auto _ : state) {
        const QImage read = lumeo::ReadPictureFile(path, lumeo::kCalendarBoxSize, Qt::KeepAspectRatioByExpanding);
        benchmark::DoNotOptimize(lumeo::CoveringBackdrop(read));
    }
    QFile::remove(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_StripAsBackdrop(benchmark::State& state) {
    CoverFromFile(state, QSize(1, 100000));
}
BENCHMARK(BM_StripAsBackdrop)->Unit(benchmark::kMillisecond);

void BM_PhotoAsBackdrop(benchmark::State& state) {
    CoverFromFile(state, QSize(4000, 3000));
}
BENCHMARK(BM_PhotoAsBackdrop)->Unit(benchmark::kMillisecond);

}  // namespace
