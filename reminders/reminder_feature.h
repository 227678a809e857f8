#pragma once
// The yearly reminders in the running program: the one window that keeps them
// ("纪念日提醒…" in the tray menu, "在此日添加提醒" on a day of the month grid),
// and the telling. A few seconds after the start and just after each midnight
// (the timer `remindTime`) the kept reminders are read: the shared state gets
// them for the month grid, the today panel's tip lists those due within their
// lead, and each due reminder not yet told of today gets one desktop
// notification, or the program's own balloon where no notification service
// answers. The day it was told of is kept, so that it is told once a day.

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "calendar/date_time.h"
#include "reminders/reminder_window.h"
#include "state/app_services.h"

class QTimer;

namespace lumeo {

class DesktopNotifier;

// How the feature tells and what it tells of, beyond the services.
struct ReminderHooks {
    std::function<QDBusConnection()> sessionBus;           // asked on the first notification
    std::function<void(const QString& tip)> showTodayTip;  // empty removes the tip
    std::function<void(const QString& text)> showBalloon;  // the program's own balloon
    std::function<void()> remindersChanged;                // the state's reminders were replaced
};

class ReminderFeature : public QObject {
    Q_OBJECT
  public:
    static constexpr int kFirstCheckMs = 3000;
    static constexpr int kAfterMidnightMs = 5000;

    // The shared state gets the reminders at each check.
    ReminderFeature(const AppServices& services, ReminderHooks hooks, QObject* parent = nullptr);
    ~ReminderFeature() override;

    // Opens the window, or brings the open one forward.
    void openWindow();
    // Opens the window with the form of a new reminder on the day `date`: its
    // lunar month and day (and leap flag) where the lunar calendar reaches.
    void addForDay(DateTime date);
    ReminderWindow* window() const { return window_; }

    // One tick of `remindTime`: reads, tells, and aims at the next midnight.
    void check();
    QTimer* remindTime() const { return remindTime_; }
    // What the balloon shows: the reminders told of there today.
    const QStringList& balloonLines() const { return balloonLines_; }

  private:
    void tell(const QString& title, const QString& text);
    void aimAtNextDay();

    AppServices services_;
    ReminderHooks hooks_;
    QPointer<ReminderWindow> window_;
    QTimer* remindTime_;
    DesktopNotifier* notifier_ = nullptr;
    QStringList balloonLines_;
    std::int32_t balloonDay_ = 0;
};

}  // namespace lumeo
