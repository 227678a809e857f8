// Entry point for benchmarks that create widgets: one QApplication for the
// run, on the offscreen platform unless told otherwise, with the network
// module built beside the program.
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("LUMEO_HTTP_MODULE")) qputenv("LUMEO_HTTP_MODULE", LUMEO_HTTP_MODULE_BUILT);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
