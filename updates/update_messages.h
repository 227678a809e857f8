#pragma once
// The update feature of the main window. It owns its two timers:
// `upDatetime`, started at 30 seconds, whose tick stops it
// and starts one check on the background runner; the check's result is laid
// over the update record on the UI thread and re-arms both timers. The tick
// of `showinfoTime` opens the message window. A check in flight is stopped
// and joined when the feature ends; its result is dropped.

#include <QObject>
#include <QPointer>

#include "platform/background_runner.h"
#include "state/app_services.h"
#include "updates/message_window.h"
#include "updates/update_check.h"

class QTimer;

namespace lumeo {

class UpdateMessages : public QObject {
    Q_OBJECT
  public:
    // Checks the feed under the services' UpdateBaseUrl (empty: checking off)
    // for a program of `fileVersion`; the message window opens above the
    // services' main window while it is visible.
    UpdateMessages(const AppServices& services, UpdateRecord& record, QString fileVersion, QObject* parent = nullptr,
                   PauseSource pause = RandomNewsPause);
    ~UpdateMessages() override;

    // The `upDatetime` tick: stops the timer and starts one check unless one
    // runs; the check's result re-arms it. With no update address the timer
    // stays stopped.
    void startCheck();
    // The `showinfoTime` tick: stops the timer and opens the message window
    // unless it exists.
    void showInfoTick();

    bool running() const { return runner_.Busy(); }
    QTimer* upDatetime() const { return upDatetime_; }
    QTimer* showinfoTime() const { return showinfoTime_; }
    MessageWindow* window() const { return window_; }

  private:
    void takeResult(const UpdateCheckResult& result);

    UpdateRecord& record_;
    UpdateCheckJob checks_;
    const Desktop& desktop_;
    QWidget* mainWindow_;
    PauseSource pause_;
    QTimer* upDatetime_;
    QTimer* showinfoTime_;
    QPointer<MessageWindow> window_;
    BackgroundRunner runner_;
};

}  // namespace lumeo
