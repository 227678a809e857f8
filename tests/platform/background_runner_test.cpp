#include "platform/background_runner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <memory>
#include <optional>
#include <thread>

namespace lumeo {
namespace {

using namespace std::chrono_literals;

// Waits on the stop flag (bounded, so a broken Stop() fails instead of hanging).
bool WaitForStop(const BackgroundRunner::StopFlag& stop) {
    for (int i = 0; i < 500 && !stop.load(); ++i) std::this_thread::sleep_for(10ms);
    return stop.load();
}

TEST(BackgroundRunner, RunsTheJobElsewhereAndAppliesItsResultOnTheOwnersThread) {
    BackgroundRunner runner;
    QThread* jobThread = nullptr;
    QThread* applyThread = nullptr;
    std::optional<int> applied;
    runner.Run(
        [&jobThread](const BackgroundRunner::StopFlag&) {
            jobThread = QThread::currentThread();
            return 42;
        },
        [&](int result) {
            applyThread = QThread::currentThread();
            applied = result;
        });
    EXPECT_TRUE(runner.Busy());
    EXPECT_FALSE(applied.has_value());  // never applied before the event loop runs
    ASSERT_TRUE(QTest::qWaitFor([&] { return applied.has_value(); }, 5000));
    EXPECT_EQ(*applied, 42);
    EXPECT_NE(jobThread, QThread::currentThread());
    EXPECT_EQ(applyThread, QThread::currentThread());
    EXPECT_FALSE(runner.Busy());
}

TEST(BackgroundRunner, DeliversEachOfSeveralJobsItsOwnMoveOnlyResult) {
    BackgroundRunner runner;
    int sum = 0;
    int delivered = 0;
    for (int i = 1; i <= 5; ++i) {
        runner.Run([i](const BackgroundRunner::StopFlag&) { return std::make_unique<int>(i * 10); },
                   [&](std::unique_ptr<int> value) {
                       sum += *value;
                       ++delivered;
                   });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered == 5; }, 5000));
    EXPECT_EQ(sum, 150);
    EXPECT_FALSE(runner.Busy());
}

TEST(BackgroundRunner, StopRaisesTheFlagWaitsForTheJobAndDropsItsResult) {
    BackgroundRunner runner;
    bool sawStop = false;
    bool applied = false;
    runner.Run([&sawStop](const BackgroundRunner::StopFlag& stop) { return sawStop = WaitForStop(stop); },
               [&applied](bool) { applied = true; });
    runner.Stop();
    EXPECT_TRUE(sawStop);  // Stop() returned only after the job had seen the flag and ended
    EXPECT_FALSE(runner.Busy());
    QCoreApplication::processEvents();
    QTest::qWait(50);
    EXPECT_FALSE(applied);

    // The runner takes jobs again after a stop, with the flag lowered.
    std::optional<bool> flagSeen;
    runner.Run([](const BackgroundRunner::StopFlag& stop) { return stop.load(); },
               [&flagSeen](bool seen) { flagSeen = seen; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return flagSeen.has_value(); }, 5000));
    EXPECT_FALSE(*flagSeen);
}

TEST(BackgroundRunner, EndingTheRunnerStopsAndJoinsItsJobs) {
    auto sawStop = std::make_shared<std::atomic<bool>>(false);
    bool applied = false;
    {
        BackgroundRunner runner;
        runner.Run(
            [sawStop](const BackgroundRunner::StopFlag& stop) {
                sawStop->store(WaitForStop(stop));
                return 0;
            },
                   [&applied](int) { applied = true; });
    }
    EXPECT_TRUE(sawStop->load());
    QCoreApplication::processEvents();
    EXPECT_FALSE(applied);
}

}  // namespace
}  // namespace lumeo
