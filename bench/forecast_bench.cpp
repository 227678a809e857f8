// What reading a forecast answer of the public source costs: the recorded
// 72-hour answer (yesterday, today and tomorrow) read and composed into the
// weather text of a day and of a night, and an answer at the 1 MiB cap
// (some 28,000 hours) for the worst case the reader accepts.

#include <benchmark/benchmark.h>

#include <QFile>
#include <cstdio>
#include <string>

#include "weather/forecast_answer.h"

namespace {

std::string RecordedAnswer() {
    QFile file(QStringLiteral(LUMEO_WEATHER_FIXTURES "/forecast_anqing.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// An answer of `hours` hours from 2014-01-01 on, each value set.
std::string LongAnswer(int hours) {
    std::string time, code, temperature, speed, direction;
    for (int i = 0; i < hours; ++i) {
        const char* comma = i == 0 ? "" : ",";
        const lumeo::DateTimeParts at = lumeo::SplitDateTime(lumeo::MakeDateTime(2014, 1, 1, 0) + i / 24.0);
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "\"%04d-%02d-%02dT%02d:00\"", at.year, at.month, at.day, at.hour);
        time += comma + std::string(stamp);
        code += comma + std::to_string(i % 100);
        temperature += comma + std::to_string(i % 40) + ".5";
        speed += comma + std::to_string(i % 130) + ".1";
        direction += comma + std::to_string(i % 360);
    }
    return R"({"hourly":{"time":[)" + time + R"(],"weather_code":[)" + code + R"(],"temperature_2m":[)" + temperature +
           R"(],"wind_speed_10m":[)" + speed + R"(],"wind_direction_10m":[)" + direction + "]}}";
}

void ComposeFromAnswer(benchmark::State& state, const std::string& answer, lumeo::DateTime now) {
    for (auto _ : state) benchmark::DoNotOptimize(lumeo::WeatherFromForecast(answer, "安庆", now));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer.size()));
}

void Recorded72HoursDay(benchmark::State& state) {
    ComposeFromAnswer(state, RecordedAnswer(), lumeo::MakeDateTime(2014, 10, 2, 13, 5, 9));
}
BENCHMARK(Recorded72HoursDay)->Unit(benchmark::kMicrosecond);

void Recorded72HoursNight(benchmark::State& state) {
    ComposeFromAnswer(state, RecordedAnswer(), lumeo::MakeDateTime(2014, 10, 2, 20, 0, 0));
}
BENCHMARK(Recorded72HoursNight)->Unit(benchmark::kMicrosecond);

void AnswerAtTheCap(benchmark::State& state) {
    int hours = 30000;
    std::string answer = LongAnswer(hours);
    while (answer.size() > lumeo::kForecastAnswerByteCap) answer = LongAnswer(hours -= 1000);
    state.counters["hours"] = hours;
    ComposeFromAnswer(state, answer, lumeo::MakeDateTime(2014, 6, 1, 12, 0, 0));
}
BENCHMARK(AnswerAtTheCap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
