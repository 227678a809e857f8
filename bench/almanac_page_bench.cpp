// The almanac page: its text for every day of 2014 at 14:30 (the pure composition), and one full
// update of the almanac window offscreen (page box and chart box), with and without painting it.

#include <benchmark/benchmark.h>

#include <QWidget>
#include <vector>

#include "almanac/almanac_page.h"
#include "almanac_window/almanac_window.h"
#include "calendar/date_time.h"
#include "platform/clock.h"

namespace lumeo {
namespace {

std::vector<DateTime> DaysOf2014At1430() {
    std::vector<DateTime> days;
    for (DateTime day = MakeDateTime(2014, 1, 1, 14, 30); day < MakeDateTime(2015, 1, 1); day = AddDays(day, 1)) {
        days.push_back(day);
    }
    return days;
}

// Time per page: each iteration composes the next day's page, round the year.
void BM_AlmanacPageText(benchmark::State& state) {
    const std::vector<DateTime> days = DaysOf2014At1430();
    const AlmanacPageAddresses addresses;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComposeAlmanacPageText(days[next], addresses));
        next = (next + 1) % days.size();
    }
}
BENCHMARK(BM_AlmanacPageText)->Unit(benchmark::kMicrosecond);

// One update of an open window: AlmanacTime set, page composed into wnls, chart drawn into qmbox;
// with `paint`, the whole window is also painted, which lays the page out.
void WindowUpdate(benchmark::State& state, bool paint) {
    const std::vector<DateTime> days = DaysOf2014At1430();
    QWidget mainWindow(nullptr, Qt::FramelessWindowHint);
    mainWindow.move(1000, 400);
    DateTime almanacTime = 0;
    FixedClock clock(days.front());
    const AlmanacContext context{almanacTime, clock, AlmanacPageAddresses{}};
    AlmanacWindow* window = OpenAlmanacAt(mainWindow, context, days.front());
    std::size_t next = 0;
    for (auto _ : state) {
        OpenAlmanacAt(mainWindow, context, days[next]);
        if (paint) benchmark::DoNotOptimize(window->grab());
        next = (next + 1) % days.size();
    }
}
void BM_AlmanacWindowUpdate(benchmark::State& state) {
    WindowUpdate(state, false);
}
void BM_AlmanacWindowUpdateAndPaint(benchmark::State& state) {
    WindowUpdate(state, true);
}
BENCHMARK(BM_AlmanacWindowUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlmanacWindowUpdateAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumeo
