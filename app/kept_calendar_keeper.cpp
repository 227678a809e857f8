/*
 * Keeps the chosen .ics current by running UpdateKeptCalendar on a BackgroundRunner, one job at a
 * time. A request that arrives while a job runs sets again_, and apply starts exactly one more run
 * afterwards, however many requests came in. Every finished run is logged, handed to a pending
 * report_ when its target is still the current one, and re-arms the single-shot midnight timer. A
 * QFileSystemWatcher watches the holidays file and its folder. A file change always updates, while
 * a folder change updates only when the recorded existence, modification time or size of the file
 * differs.
 */
#include "app/kept_calendar_keeper.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>

#include "app/calendar_log.h"
#include "app/ics_export.h"
#include "platform/clock.h"

namespace lumeo {
namespace {

constexpr qint64 kMsPerDay = 24LL * 3600 * 1000;
// Added after the computed wait, so the timer fires after the date has turned even when rounding
// lands the computed wait slightly short of midnight.
constexpr qint64 kPastMidnightMs = 5000;  // the new day has surely begun on every clock reading

}  // namespace

KeptCalendarKeeper::KeptCalendarKeeper(const AppServices& services, QString target, QString holidaysPath,
                                       QObject* parent)
    : QObject(parent),
      clock_(services.clock),
      target_(std::move(target)),
      holidaysPath_(std::move(holidaysPath)),
      keptIcsTime_(new QTimer(this)),
      watcher_(new QFileSystemWatcher(this)) {
    keptIcsTime_->setObjectName(QStringLiteral("keptIcsTime"));
    keptIcsTime_->setSingleShot(true);
    connect(keptIcsTime_, &QTimer::timeout, this, &KeptCalendarKeeper::update);
    // The watch is renewed before the update, since a save by renaming removes the path from the
    // watcher.
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        watchHolidays();  // a save by renaming drops the file from the watch
        update();
    });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &KeptCalendarKeeper::holidaysMayHaveChanged);
}

void KeptCalendarKeeper::start() {
    // With no target, nothing is watched or written; setTarget begins both once a file is chosen.
    if (target_.isEmpty()) return;
    watchHolidays();
    update();
}

void KeptCalendarKeeper::setTarget(const QString& target, std::function<void(const KeptCalendarOutcome&)> report) {
    target_ = target;
    report_ = std::move(report);
    if (target_.isEmpty()) {
        keptIcsTime_->stop();
        // Each list is checked for emptiness before removePaths is called.
        if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
        if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
        // A run already in progress still finishes and is logged through apply, but it reports to
        // no one.
        report_ = nullptr;
        return;
    }
    watchHolidays();
    update();
}

void KeptCalendarKeeper::update() {
    if (target_.isEmpty()) return;
    if (runner_.Busy()) {
        again_ = true;  // the running job may have read the old holidays
        return;
    }
    // The year and stamp are read from the clock now, and the job carries its own copy of them to
    // the background thread.
    KeptCalendarJob job{target_, holidaysPath_, SplitDateTime(clock_.Now()).year, StampOf(clock_)};
    runner_.Run([job = std::move(job)](const BackgroundRunner::StopFlag&) { return UpdateKeptCalendar(job); },
                [this](const KeptCalendarOutcome& outcome) { apply(outcome); });
}

void KeptCalendarKeeper::apply(const KeptCalendarOutcome& outcome) {
    if (outcome.result == KeptCalendarOutcome::Result::Failed) {
        qCWarning(lcCalendar) << "kept calendar" << outcome.target << "not written:" << outcome.error;
    } else if (outcome.result == KeptCalendarOutcome::Result::Written) {
        qCInfo(lcCalendar) << "kept calendar" << outcome.target << "written," << outcome.events << "events";
    }
    // The outcome is reported only when its target matches the current one. A run for an earlier
    // target that finishes after setTarget therefore cannot use up the new report, and each report
    // is heard once.
    if (report_ && outcome.target == target_) {
        report_(outcome);
        report_ = nullptr;
    }
    // Runs after every outcome, failures included, so each run re-arms the next midnight run.
    armMidnight();
    // Many requests made during one run collapse into this single follow-up run.
    if (again_) {
        again_ = false;
        update();
    }
}

void KeptCalendarKeeper::armMidnight() {
    if (target_.isEmpty()) return;
    const DateTime now = clock_.Now();
    const qint64 msToMidnight =
        static_cast<qint64>((AddDays(DateOf(now), 1) - now) * static_cast<double>(kMsPerDay) + 0.5);
    // The wait is clamped to 0..86,400,000 ms and then 5000 ms is added, so it stays at most
    // 86,405,000 ms, which fits in an int.
    keptIcsTime_->start(static_cast<int>(std::clamp<qint64>(msToMidnight, 0, kMsPerDay) + kPastMidnightMs));
}

// The file itself while it exists (its changes), and its folder (its creation,
// its removal, and an editor's save that renames a new file over it).
void KeptCalendarKeeper::watchHolidays() {
    const QFileInfo file(holidaysPath_);
    // This record is what holidaysMayHaveChanged compares against on the next folder event.
    holidaysExisted_ = file.exists();
    holidaysModified_ = file.lastModified();
    // A size of -1 stands for an absent file, so a file that later appears is seen as changed.
    holidaysSize_ = file.exists() ? file.size() : -1;
    if (file.exists() && !watcher_->files().contains(holidaysPath_)) watcher_->addPath(holidaysPath_);
    const QString folder = file.absolutePath();
    // The folder is watched only while it is a directory; a missing folder is not watched.
    if (QFileInfo(folder).isDir() && !watcher_->directories().contains(folder)) watcher_->addPath(folder);
}

void KeptCalendarKeeper::holidaysMayHaveChanged() {
    const QFileInfo file(holidaysPath_);
    // A changed folder counts only when the file itself changed: it appeared, vanished, or now has
    // a different modification time or size. A rename-save usually changes the modification time.
    // A new file next to it changes none of these, so no update runs.
    const bool changed = file.exists() != holidaysExisted_ ||
                         (file.exists() && (file.lastModified() != holidaysModified_ || file.size() != holidaysSize_));
    // The record and the watches are refreshed before the update, so the next folder event is
    // compared with the present state.
    watchHolidays();
    if (changed) update();
}

}  // namespace lumeo
