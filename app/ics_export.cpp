#include "app/ics_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/application_id.h"

namespace lumeo {

IcsExportOutcome RunIcsExport(const IcsExportJob& job) {
    IcsExportOutcome outcome;
    outcome.path = job.path;
    const ExportIdentity identity = ExportIdentityOf(LUMEO_VERSION, kApplicationId);
    const std::vector<IcsEvent> events =
        ExportEvents({job.years, job.kinds, &job.holidays, &job.reminders}, identity.uidDomain);
    const std::string text = WriteIcsCalendar({identity.prodId, ExportCalendarName(job.kinds), job.stampUtc}, events);
    // QSaveFile writes beside the target and renames on commit; uncommitted, its temporary file is removed.
    QSaveFile file(job.path);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.error = file.errorString();
        return outcome;
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.commit()) {
        outcome.error = file.errorString();
        return outcome;
    }
    outcome.written = true;
    outcome.events = events.size();
    return outcome;
}

QString IcsExportReport(const IcsExportOutcome& outcome) {
    const QString name = QFileInfo(outcome.path).fileName();
    if (outcome.written) return QStringLiteral("已导出 %1 个日历事件到 %2").arg(outcome.events).arg(name);
    return QStringLiteral("无法写入 %1：%2").arg(name, outcome.error);
}

QString SuggestedIcsPath(const QString& folder, YearSpan years) {
    return QDir(folder).filePath(QString::fromStdString(ExportFileName(years)));
}

}  // namespace lumeo
