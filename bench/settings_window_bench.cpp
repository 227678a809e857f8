// What opening the settings window costs: building its thirteen rows from the
// current settings and showing it beside the main window (asked to stay under 50 ms).

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/settings_window.h"
#include "state/app_state.h"
#include "store/store.h"

namespace {

void BM_OpenSettingsWindow(benchmark::State& run) {
    lumeo::AppState state;
    state.settings = lumeo::DefaultAppSettings();
    state.settings.weathercity = "安庆";
    QWidget mainWindow;
    mainWindow.setGeometry(600, 400, 400, 288);
    for (auto _ : run) {
        auto* window = new lumeo::SettingsWindow(
            {state, [] { return std::make_unique<lumeo::Store>(); }, "/usr/bin/lumeo", lumeo::ChoosePictureFile},
            mainWindow);
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());  // its first painting
        delete window;
    }
}
BENCHMARK(BM_OpenSettingsWindow)->Unit(benchmark::kMillisecond);

}  // namespace
