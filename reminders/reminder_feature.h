#pragma once
// The yearly reminders in the running program: the one window that keeps them
// ("纪念日提醒…" in the tray menu, "在此日添加提醒" on a day of the month grid).

#include <QObject>
#include <QPointer>

#include "calendar/date_time.h"
#include "reminders/reminder_window.h"
#include "store/store_opener.h"

namespace lumeo {

class Clock;

class ReminderFeature : public QObject {
    Q_OBJECT
  public:
    ReminderFeature(StoreOpener openStore, const Clock& clock, QObject* parent);

    // Opens the window, or brings the open one forward.
    void openWindow();
    // Opens the window with the form of a new reminder on the day `date`: its
    // lunar month and day (and leap flag) where the lunar calendar reaches.
    void addForDay(DateTime date);
    ReminderWindow* window() const { return window_; }

  signals:
    // A reminder was added, edited or deleted.
    void changed();

  private:
    StoreOpener openStore_;
    const Clock& clock_;
    QPointer<ReminderWindow> window_;
};

}  // namespace lumeo
