#include "updates/update_messages.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/named_timer.h"
#include "updates/message_place.h"

namespace lumeo {

UpdateMessages::UpdateMessages(UpdateRecord& record, UpdateChecker::Setup setup, const Desktop& desktop, Timers timers,
                               QWidget& anchor, PauseSource pause)
    : QObject(&anchor),
      record_(record),
      openStore_(setup.openStore),
      desktop_(desktop),
      timers_(timers),
      anchor_(anchor),
      pause_(std::move(pause)),
      checker_(std::move(setup), record) {
    connect(&checker_, &UpdateChecker::checked, this, &UpdateMessages::takeResult);
}

UpdateMessages::~UpdateMessages() {
    delete window_;
}

void UpdateMessages::startCheck() {
    checker_.StartCheck();
}

void UpdateMessages::takeResult(const UpdateCheckResult& result) {
    SetTimerPeriod(timers_.upDatetime, result.nextCheckMs);
    // While the window is open it owns the record: what this check found
    // comes again at the next one.
    if (window_ != nullptr) return;
    if (ApplyCheckResult(result, record_)) SetTimerPeriod(timers_.showinfoTime, kShowInfoDelayMs);
}

void UpdateMessages::showInfoTick() {
    SetTimerPeriod(timers_.showinfoTime, 0);
    if (window_ != nullptr) return;
    window_ = new MessageWindow(record_, openStore_, desktop_, pause_);
    const QScreen* screen = anchor_.screen() != nullptr ? anchor_.screen() : QGuiApplication::primaryScreen();
    const std::optional<QRect> mainWindow =
        anchor_.isVisible() ? std::optional<QRect>(anchor_.frameGeometry()) : std::nullopt;
    window_->move(MessageWindowPlace(screen->geometry(), mainWindow));
    window_->show();
}

}  // namespace lumeo
