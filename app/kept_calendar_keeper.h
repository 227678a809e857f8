#pragma once
// Keeps the kept calendar file current: runs UpdateKeptCalendar on the
// background runner when it starts, after each local midnight (the timer
// `keptIcsTime`, so a new year is written on its first day) and whenever
// data/holidays.txt appears, changes or goes; the job rewrites the file only
// when its events differ, so a program update shows on the first run after it.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

#include "app/kept_calendar.h"
#include "platform/background_runner.h"
#include "state/app_services.h"

class QFileSystemWatcher;
class QTimer;

namespace lumeo {

class Clock;

class KeptCalendarKeeper : public QObject {
    Q_OBJECT
  public:
    // `target` empty: no kept file until one is chosen.
    KeptCalendarKeeper(const AppServices& services, QString target, QString holidaysPath, QObject* parent = nullptr);

    // Runs the first update and starts watching (after the window's first paint).
    void start();
    const QString& target() const { return target_; }
    // Keeps `target` from now on (empty: none) and updates it at once;
    // `report` hears that update's outcome.
    void setTarget(const QString& target, std::function<void(const KeptCalendarOutcome&)> report);

    QTimer* timer() const { return keptIcsTime_; }
    bool busy() const { return runner_.Busy(); }

  private:
    void update();
    void apply(const KeptCalendarOutcome& outcome);
    void armMidnight();
    void watchHolidays();
    void holidaysMayHaveChanged();  // the folder changed: an update when the file did

    const Clock& clock_;
    QString target_;
    QString holidaysPath_;
    QTimer* keptIcsTime_;
    QFileSystemWatcher* watcher_;
    // What the holiday file looked like at the last update: a change of the
    // folder only counts when it touched the file.
    bool holidaysExisted_ = false;
    QDateTime holidaysModified_;
    qint64 holidaysSize_ = -1;
    bool again_ = false;  // another update was asked for while one ran
    std::function<void(const KeptCalendarOutcome&)> report_;
    BackgroundRunner runner_;
};

}  // namespace lumeo
