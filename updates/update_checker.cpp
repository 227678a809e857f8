/*
 * Owns at most one worker thread. StartCheck creates it, and finishCheck on the UI thread joins
 * and clears it before emitting checked. The destructor also joins it.
 */
#include "updates/update_checker.h"

namespace lumeo {

UpdateChecker::UpdateChecker(Setup setup, const UpdateRecord& record, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), record_(record) {}

UpdateChecker::~UpdateChecker() {
    if (worker_ == nullptr) return;
    // Set before the wait, so a check in flight can end without finishing its fetch.
    stop_ = true;
    worker_->wait();
}

void UpdateChecker::StartCheck() {
    if (setup_.feedUrl.isEmpty() || worker_ != nullptr) return;
    UpdateCheckJob job{setup_.feedUrl,   setup_.fileVersion, record_.notice.versionHandled != 0,
                       setup_.connected, setup_.openStore,   &stop_};
    worker_.reset(QThread::create([this, job = std::move(job)] {
        const UpdateCheckResult result = CheckForUpdates(job);
        // Queued to this object: dropped unread when it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, result] { finishCheck(result); }, Qt::QueuedConnection);
    }));
    worker_->start();
}

void UpdateChecker::finishCheck(const UpdateCheckResult& result) {
    // The thread has already posted its result, so this wait only covers its last steps.
    worker_->wait();
    worker_.reset();
    emit checked(result);
}

}  // namespace lumeo
