#include "reminders/reminder_feature.h"

#include <QTimer>

#include "platform/application_id.h"
#include "platform/clock.h"
#include "platform/desktop_notification.h"
#include "platform/named_timer.h"
#include "reminders/due_reminders.h"
#include "reminders/reminders_log.h"
#include "state/app_state.h"
#include "store/store.h"

namespace lumeo {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

CivilDay DayOf(DateTime moment) {
    const DateTimeParts parts = SplitDateTime(moment);
    return {parts.year, parts.month, parts.day};
}

}  // namespace

ReminderFeature::ReminderFeature(const AppServices& services, ReminderHooks hooks, QObject* parent)
    : QObject(parent),
      services_(services),
      hooks_(std::move(hooks)),
      remindTime_(CreateNamedTimer(this, QStringLiteral("remindTime"))) {
    remindTime_->setSingleShot(true);
    connect(remindTime_, &QTimer::timeout, this, &ReminderFeature::check);
    SetTimerPeriod(*remindTime_, kFirstCheckMs);
}

ReminderFeature::~ReminderFeature() {
    delete window_;
}

void ReminderFeature::openWindow() {
    if (!window_) {
        window_ = new ReminderWindow(services_.openStore, services_.clock);
        window_->onChanged = [this] { check(); };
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

void ReminderFeature::check() {
    const std::unique_ptr<Store> store = services_.openStore();
    store->LimitBusyWaitForUi();
    const std::vector<StoredReminder> kept = store->LoadReminders();
    const CivilDay today = DayOf(services_.clock.Now());

    std::vector<Reminder> reminders;
    for (const StoredReminder& row : kept) reminders.push_back(row.reminder);
    services_.state.reminders = std::move(reminders);
    if (hooks_.remindersChanged) hooks_.remindersChanged();

    const std::vector<DueReminder> due = DueReminders(kept, today);
    if (hooks_.showTodayTip) hooks_.showTodayTip(QString::fromStdString(DueRemindersTip(due)));
    for (const DueReminder& each : due) {
        if (each.shownToday) continue;
        // Kept as told before telling: a busy file tells again at the next check
        // rather than twice now.
        if (!store->MarkReminderShown(each.reminder.id, DayStamp(today))) {
            qCWarning(lcReminders) << "reminder" << each.reminder.id
                                   << "not marked as told, told at the next check:" << store->LastFailure().c_str();
            continue;
        }
        tell(QString::fromStdString(DueReminderTitle(each)), QString::fromStdString(DueReminderText(each)));
    }
    aimAtNextDay();
}

void ReminderFeature::tell(const QString& title, const QString& text) {
    if (notifier_ == nullptr) {
        notifier_ = new DesktopNotifier(hooks_.sessionBus ? hooks_.sessionBus() : QDBusConnection(QString()),
                                        QStringLiteral("Lumeo"), QString::fromLatin1(kApplicationId), this);
    }
    const QString line = title + QStringLiteral("：") + text;
    notifier_->notify(title, text, [this, line] {
        const std::int32_t today = DayStamp(DayOf(services_.clock.Now()));
        if (balloonDay_ != today) balloonLines_.clear();
        balloonDay_ = today;
        balloonLines_.append(line);
        if (hooks_.showBalloon) hooks_.showBalloon(balloonLines_.join(QStringLiteral("\r\n")));
    });
}

void ReminderFeature::aimAtNextDay() {
    const DateTime now = services_.clock.Now();
    const DateTimeParts parts = SplitDateTime(now);
    const int secondsToday = parts.hour * 3600 + parts.minute * 60 + parts.second;
    SetTimerPeriod(*remindTime_, (kSecondsPerDay - secondsToday) * 1000 + kAfterMidnightMs);
}

}  // namespace lumeo
