#pragma once
// The update feature of the main window: starts the checks of `upDatetime`,
// lays their results over the update record and re-arms the two timers, and
// opens the message window when `showinfoTime` ticks.

#include <QObject>
#include <QPointer>

#include "updates/message_window.h"
#include "updates/update_checker.h"

class QTimer;

namespace lumeo {

class UpdateMessages : public QObject {
    Q_OBJECT
  public:
    struct Timers {
        QTimer& upDatetime;
        QTimer& showinfoTime;
    };

    // `anchor` is the main window: the message window opens above it while it is visible.
    UpdateMessages(UpdateRecord& record, UpdateChecker::Setup setup, const Desktop& desktop, Timers timers,
                   QWidget& anchor, PauseSource pause = RandomNewsPause);
    ~UpdateMessages() override;

    // The `upDatetime` tick, after the timer was stopped: starts one check.
    // With no update address the timer stays stopped.
    void startCheck();
    // The `showinfoTime` tick: stops the timer and opens the message window
    // unless it exists.
    void showInfoTick();

    UpdateChecker& checker() { return checker_; }
    MessageWindow* window() const { return window_; }

  private:
    void takeResult(const UpdateCheckResult& result);

    UpdateRecord& record_;
    std::function<std::unique_ptr<Store>()> openStore_;
    const Desktop& desktop_;
    Timers timers_;
    QWidget& anchor_;
    PauseSource pause_;
    UpdateChecker checker_;
    QPointer<MessageWindow> window_;
};

}  // namespace lumeo
