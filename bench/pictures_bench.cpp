// What the windows pay for the built-in pictures: decoding them from the compiled-in resource and
// cutting a window outline from the white key.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>

#include "resources/pictures.h"

namespace {

QImage Decode(const char* path) {
    return QImage(QString::fromUtf8(path));
}

void BM_DecodeMainShape(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Decode(lumeo::pictures::kMainShape));
}
BENCHMARK(BM_DecodeMainShape);

void BM_DecodeAlmanacShape(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Decode(lumeo::pictures::kAlmanacShape));
}
BENCHMARK(BM_DecodeAlmanacShape);

void BM_CutMainOutline(benchmark::State& state) {
    const QImage shape = Decode(lumeo::pictures::kMainShape);
    for (auto _ : state) benchmark::DoNotOptimize(shape.createMaskFromColor(0xFFFFFFFF, Qt::MaskOutColor));
}
BENCHMARK(BM_CutMainOutline);

void BM_DecodeChimeHour(benchmark::State& state) {
    int hour = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Decode(lumeo::pictures::ChimePicture(hour++)));
}
BENCHMARK(BM_DecodeChimeHour);

}  // namespace

BENCHMARK_MAIN();
