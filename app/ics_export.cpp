/*
 * Runs the calendar export as a self-contained job and turns its outcome into tip text.
 * RunIcsExport builds the events from the job's copied data and records the kinds that had none
 * and the holiday-data note. It then either stops with nothingToWrite or writes through
 * WriteCalendarFile, whose failure WriteFailureText puts into words. IcsExportReport checks
 * written, then nothingToWrite, then the error to choose one sentence, and appends the notes.
 */
#include "app/ics_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "platform/application_id.h"
#include "platform/clock.h"
#include "platform/date_time_qt.h"
#include "platform/file_replace.h"
#include "platform/local_term_zone.h"

namespace lumeo {

DateTime StampOf(const Clock& clock) {
    // The local time is converted to UTC and its fields are rebuilt into a DateTime; any fraction
    // of a second is dropped.
    const QDateTime utc = ToQDateTime(clock.Now()).toUTC();
    return MakeDateTime(utc.date().year(), utc.date().month(), utc.date().day(), utc.time().hour(), utc.time().minute(),
                        utc.time().second());
}

QString WriteCalendarFile(const QString& path, const std::string& text) {
    const FileReplaceResult write = ReplaceFile(QFile::encodeName(path).toStdString(), text);
    // An empty string means success, so callers test isEmpty().
    return write.written ? QString() : WriteFailureText(write);
}

QString WriteFailureText(const FileReplaceResult& result) {
    // This is checked before the errno, so a refused non-regular target is reported as such
    // whatever error holds.
    if (result.notRegular) return QStringLiteral("那里已有的不是普通文件，没有覆盖");
    switch (result.error) {
        case ENOSPC: return QStringLiteral("磁盘空间不足");
        case EDQUOT: return QStringLiteral("磁盘配额已用完");
        case EFBIG: return QStringLiteral("文件超过了允许的大小");
        case EACCES:
        case EPERM: return QStringLiteral("没有写入权限");
        case EROFS: return QStringLiteral("磁盘是只读的");
        case ENOENT:
        case ENOTDIR: return QStringLiteral("文件夹不存在");
        case ENAMETOOLONG: return QStringLiteral("文件名太长");
        case EIO: return QStringLiteral("读写磁盘出错");
        // Any other errno falls back to the C library's message, decoded from the local 8-bit
        // encoding.
        default: return QString::fromLocal8Bit(std::strerror(result.error));
    }
}

IcsExportOutcome RunIcsExport(const IcsExportJob& job) {
    IcsExportOutcome outcome;
    outcome.path = job.path;
    const ExportIdentity identity = ExportIdentityOf(LUMEO_VERSION, kApplicationId);
    const LocalTermZone localZone(job.zone);
    const std::vector<IcsEvent> events =
        ExportEvents({job.years, job.kinds, &job.holidays, &localZone, &job.reminders}, identity.uidDomain);
    // Both notes are filled before the empty check, so the outcome carries them even when nothing
    // is written.
    outcome.emptyKinds = KindsWithoutEvents(job.kinds, events);
    outcome.missingNote = QString::fromStdString(MissingHolidaysNote(job.holidays, job.years, job.kinds));
    // Returning here never calls WriteCalendarFile, so an existing file at the path stays
    // untouched.
    if (events.empty()) {
        outcome.nothingToWrite = true;
        return outcome;
    }
    const std::string text = WriteIcsCalendar({identity.prodId, ExportCalendarName(job.kinds), job.stampUtc}, events);
    outcome.error = WriteCalendarFile(job.path, text);
    if (!outcome.error.isEmpty()) return outcome;
    outcome.written = true;
    // The event count is set only after a successful write and stays 0 otherwise.
    outcome.events = events.size();
    return outcome;
}

QString IcsExportReport(const IcsExportOutcome& outcome) {
    const QString name = QFileInfo(outcome.path).fileName();
    QString report = outcome.written ? QStringLiteral("已导出 %1 个日历事件到 %2").arg(outcome.events).arg(name)
                     : outcome.nothingToWrite ? QStringLiteral("未写入 %1：所选年份没有所选种类的日历事件").arg(name)
                                              : QStringLiteral("无法写入 %1：%2").arg(name, outcome.error);
    // The empty-kind list is added only after a write; with nothingToWrite every chosen kind is
    // empty and the sentence already says so.
    if (outcome.written && outcome.emptyKinds.any()) {
        report += QStringLiteral("\n所选年份没有事件：") + QString::fromStdString(ExportKindTitles(outcome.emptyKinds));
    }
    // The missing-holidays note is appended whatever the outcome.
    if (!outcome.missingNote.isEmpty()) report += QStringLiteral("\n") + outcome.missingNote;
    return report;
}

QString SuggestedIcsPath(const QString& folder, YearSpan years) {
    return QDir(folder).filePath(QString::fromStdString(ExportFileName(years)));
}

}  // namespace lumeo
