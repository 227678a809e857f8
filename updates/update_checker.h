#pragma once
// Runs update checks on worker threads, one at a time, and hands each result
// to the UI thread as the signal `checked`.

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

#include "updates/update_check.h"

namespace lumeo {

class UpdateChecker : public QObject {
    Q_OBJECT
  public:
    // What every check takes; `feedUrl` empty switches checking off.
    struct Setup {
        QUrl feedUrl;
        QString fileVersion;
        std::function<bool()> connected;
        std::function<std::unique_ptr<Store>()> openStore;
    };

    // `record` is read (on the UI thread) for its versionHandled flag when a check starts.
    UpdateChecker(Setup setup, const UpdateRecord& record, QObject* parent = nullptr);
    // Stops a check in flight and waits for its thread; its result is dropped.
    ~UpdateChecker() override;

    // Starts one check on a new worker thread; does nothing when checking is
    // off or a check is still running.
    void StartCheck();
    bool Running() const { return worker_ != nullptr; }

  signals:
    void checked(const lumeo::UpdateCheckResult& result);

  private:
    void finishCheck(const UpdateCheckResult& result);

    Setup setup_;
    const UpdateRecord& record_;
    std::unique_ptr<QThread> worker_;
    std::atomic<bool> stop_{false};
};

}  // namespace lumeo
