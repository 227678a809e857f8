// Cost of the store's everyday operations on a file in the temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "store/store.h"

namespace lumeo {
namespace {

class BenchDirectory {
  public:
    BenchDirectory() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("lumeo-store-bench-" + std::to_string(random()));
        AppPaths paths;  // the data directory is made once, as at start-up
        paths.InitPaths(path_.string(), (path_ / "lumeo").string());
        paths.CreateDataDirectory();
    }
    ~BenchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    void Open(Store& store) const {
        store.InitPaths(path_.string(), (path_ / "lumeo").string());
        store.Open();
    }

  private:
    std::filesystem::path path_;
};

// What start-up does: a short-lived store opens the file, checks the tables and reads the settings row.
void BM_StartupLoadSettings(benchmark::State& state) {
    BenchDirectory dir;
    {
        Store store;
        dir.Open(store);
        store.CreateMissingTables();
        store.LoadSettings();
    }
    for (auto _ : state) {
        Store store;
        dir.Open(store);
        store.CreateMissingTables();
        benchmark::DoNotOptimize(store.LoadSettings());
    }
}
BENCHMARK(BM_StartupLoadSettings);

// One write in its own transaction (includes the file's sync).
void BM_AddNote(benchmark::State& state) {
    BenchDirectory dir;
    Store store;
    dir.Open(store);
    store.CreateMissingTables();
    for (auto _ : state) benchmark::DoNotOptimize(store.AddNote({0, "明天十点开会", 20141001100000, 0, 0}));
}
BENCHMARK(BM_AddNote);

// Counting steps through every matching row.
void BM_CountUnshownNotes(benchmark::State& state) {
    BenchDirectory dir;
    Store store;
    dir.Open(store);
    store.CreateMissingTables();
    for (int i = 0; i < state.range(0); ++i) store.AddNote({0, "note " + std::to_string(i), 20141001100000 + i, 0, 0});
    for (auto _ : state) benchmark::DoNotOptimize(store.CountUnshownNotes());
}
BENCHMARK(BM_CountUnshownNotes)->Arg(10)->Arg(1000);

void BM_LoadDeskShortcuts(benchmark::State& state) {
    BenchDirectory dir;
    Store store;
    dir.Open(store);
    store.CreateMissingTables();
    for (int i = 0; i < state.range(0); ++i) {
        store.AddDeskShortcut({0, "程序 " + std::to_string(i), "/usr/bin/program-" + std::to_string(i)});
    }
    for (auto _ : state) benchmark::DoNotOptimize(store.LoadDeskShortcuts());
}
BENCHMARK(BM_LoadDeskShortcuts)->Arg(10)->Arg(200);

}  // namespace
}  // namespace lumeo

BENCHMARK_MAIN();
