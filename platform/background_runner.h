#pragma once
// Runs jobs off the UI thread and hands each job's result back, as a value, to
// the thread that owns the runner (the UI thread), where the feature applies it.
// A job is a plain function of a stop flag to a result; it reads the flag at
// its slow steps (a fetch, a loop over files) and returns early once it is set.
// Stop(), and the runner's end, raise the flag and wait for every job, so no
// job outlives what it reports to; results that had not been applied by then
// are dropped.

#include <QObject>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QThread;

namespace lumeo {

class BackgroundRunner : public QObject {
  public:
    using StopFlag = std::atomic<bool>;

    explicit BackgroundRunner(QObject* parent = nullptr);
    ~BackgroundRunner() override;
    BackgroundRunner(const BackgroundRunner&) = delete;
    BackgroundRunner& operator=(const BackgroundRunner&) = delete;

    // Starts `job(stop)` on a thread of its own; `apply(result)` runs later on
    // the runner's thread, unless the runner is stopped before that.
    template <typename Job, typename Apply>
    void Run(Job job, Apply apply);

    // A job runs, or its result waits to be applied.
    bool Busy() const { return !tasks_.empty(); }

    // Raises the stop flag, waits for every job and drops their results; the
    // runner takes new jobs afterwards.
    void Stop();

  private:
    struct Task;
    void start(std::function<void(const StopFlag&)> work, std::function<void()> apply);
    void finish(quint64 id);

    StopFlag stop_{false};
    quint64 nextId_ = 0;  // names a task to its delivery, never reused
    std::list<std::unique_ptr<Task>> tasks_;
};

template <typename Job, typename Apply>
void BackgroundRunner::Run(Job job, Apply apply) {
    using Result = std::invoke_result_t<Job&, const StopFlag&>;
    auto result = std::make_shared<std::optional<Result>>();
    start([job = std::move(job), result](const StopFlag& stop) mutable { result->emplace(job(stop)); },
          [apply = std::move(apply), result]() mutable { apply(std::move(**result)); });
}

}  // namespace lumeo
