#include "reminders/reminder_feature.h"

#include "reminders/reminder_window.h"

namespace lumeo {

ReminderFeature::ReminderFeature(StoreOpener openStore, const Clock& clock, QObject* parent)
    : QObject(parent), openStore_(std::move(openStore)), clock_(clock) {}

void ReminderFeature::openWindow() {
    if (!window_) {
        window_ = new ReminderWindow(openStore_, clock_);
        window_->onChanged = [this] { emit changed(); };
    } else {
        window_->reload();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void ReminderFeature::addForDay(DateTime date) {
    openWindow();
    window_->addReminder(RuleForDay(date));
}

}  // namespace lumeo
