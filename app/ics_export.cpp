#include "app/ics_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/application_id.h"
#include "platform/clock.h"
#include "platform/date_time_qt.h"
#include "platform/local_term_zone.h"

namespace lumeo {

DateTime StampOf(const Clock& clock) {
    const QDateTime utc = ToQDateTime(clock.Now()).toUTC();
    return MakeDateTime(utc.date().year(), utc.date().month(), utc.date().day(), utc.time().hour(), utc.time().minute(),
                        utc.time().second());
}

QString WriteCalendarFile(const QString& path, const std::string& text) {
    // QSaveFile writes beside the target and renames on commit; uncommitted, its temporary file is removed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.commit()) return file.errorString();
    return {};
}

IcsExportOutcome RunIcsExport(const IcsExportJob& job) {
    IcsExportOutcome outcome;
    outcome.path = job.path;
    const ExportIdentity identity = ExportIdentityOf(LUMEO_VERSION, kApplicationId);
    const LocalTermZone localZone(job.zone);
    const std::vector<IcsEvent> events =
        ExportEvents({job.years, job.kinds, &job.holidays, &localZone}, identity.uidDomain);
    outcome.emptyKinds = KindsWithoutEvents(job.kinds, events);
    outcome.missingNote = QString::fromStdString(MissingHolidaysNote(job.holidays, job.years, job.kinds));
    if (events.empty()) {
        outcome.nothingToWrite = true;
        return outcome;
    }
    const std::string text = WriteIcsCalendar({identity.prodId, ExportCalendarName(job.kinds), job.stampUtc}, events);
    outcome.error = WriteCalendarFile(job.path, text);
    if (!outcome.error.isEmpty()) return outcome;
    outcome.written = true;
    outcome.events = events.size();
    return outcome;
}

QString IcsExportReport(const IcsExportOutcome& outcome) {
    const QString name = QFileInfo(outcome.path).fileName();
    QString report = outcome.written ? QStringLiteral("已导出 %1 个日历事件到 %2").arg(outcome.events).arg(name)
                     : outcome.nothingToWrite ? QStringLiteral("未写入 %1：所选年份没有所选种类的日历事件").arg(name)
                                              : QStringLiteral("无法写入 %1：%2").arg(name, outcome.error);
    if (outcome.written && outcome.emptyKinds.any()) {
        report += QStringLiteral("\n所选年份没有事件：") + QString::fromStdString(ExportKindTitles(outcome.emptyKinds));
    }
    if (!outcome.missingNote.isEmpty()) report += QStringLiteral("\n") + outcome.missingNote;
    return report;
}

QString SuggestedIcsPath(const QString& folder, YearSpan years) {
    return QDir(folder).filePath(QString::fromStdString(ExportFileName(years)));
}

}  // namespace lumeo
