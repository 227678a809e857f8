#include "platform/background_runner.h"

#include <QThread>

namespace lumeo {

struct BackgroundRunner::Task {
    quint64 id = 0;
    std::unique_ptr<QThread> thread;
    std::function<void()> apply;
};

BackgroundRunner::BackgroundRunner(QObject* parent) : QObject(parent) {}

BackgroundRunner::~BackgroundRunner() {
    Stop();
}

void BackgroundRunner::start(std::function<void(const StopFlag&)> work, std::function<void()> apply) {
    auto& task = tasks_.emplace_back(std::make_unique<Task>());
    task->id = ++nextId_;
    task->apply = std::move(apply);
    task->thread.reset(QThread::create([this, id = task->id, work = std::move(work)] {
        work(stop_);
        // Queued to the runner: dropped unread when the runner is gone by then;
        // Stop() forgets the task first, so a late delivery finds nothing.
        QMetaObject::invokeMethod(this, [this, id] { finish(id); }, Qt::QueuedConnection);
    }));
    task->thread->start();
}

void BackgroundRunner::finish(quint64 id) {
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
        if ((*it)->id != id) continue;
        std::unique_ptr<Task> done = std::move(*it);
        tasks_.erase(it);
        done->thread->wait();
        done->apply();
        return;
    }
}

void BackgroundRunner::Stop() {
    stop_ = true;
    for (const auto& task : tasks_) task->thread->wait();
    tasks_.clear();
    stop_ = false;
}

}  // namespace lumeo
