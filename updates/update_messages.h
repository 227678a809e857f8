#pragma once
// The update feature of the main window. It owns the two timers (of the
// window it serves): `upDatetime`, started at 30 seconds, whose tick stops it
// and starts one check on the background runner; the check's result is laid
// over the update record on the UI thread and re-arms both timers. The tick
// of `showinfoTime` opens the message window. A check in flight is stopped
// and joined when the feature ends; its result is dropped.

#include <QObject>
#include <QPointer>

#include "platform/background_runner.h"
#include "updates/message_window.h"
#include "updates/update_check.h"

class QTimer;

namespace lumeo {

class UpdateMessages : public QObject {
    Q_OBJECT
  public:
    // What every check takes; `feedUrl` empty switches checking off.
    struct Setup {
        QUrl feedUrl;
        QString fileVersion;
        std::function<bool()> connected;
        StoreOpener openStore;
    };

    // `anchor` is the main window: it holds the timers, and the message
    // window opens above it while it is visible.
    UpdateMessages(UpdateRecord& record, Setup setup, const Desktop& desktop, QWidget& anchor,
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
    Setup setup_;
    const Desktop& desktop_;
    QWidget& anchor_;
    PauseSource pause_;
    QTimer* upDatetime_;
    QTimer* showinfoTime_;
    QPointer<MessageWindow> window_;
    BackgroundRunner runner_;
};

}  // namespace lumeo
