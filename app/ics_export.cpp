#include "app/ics_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "platform/application_id.h"
#include "platform/file_replace.h"

namespace lumeo {

QString WriteFailureText(const FileReplaceResult& result) {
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
        default: return QString::fromLocal8Bit(std::strerror(result.error));
    }
}

IcsExportOutcome RunIcsExport(const IcsExportJob& job) {
    IcsExportOutcome outcome;
    outcome.path = job.path;
    const ExportIdentity identity = ExportIdentityOf(LUMEO_VERSION, kApplicationId);
    const std::vector<IcsEvent> events = ExportEvents({job.years, job.kinds, &job.holidays}, identity.uidDomain);
    const std::string text = WriteIcsCalendar({identity.prodId, ExportCalendarName(job.kinds), job.stampUtc}, events);
    const FileReplaceResult write = ReplaceFile(QFile::encodeName(job.path).toStdString(), text);
    if (!write.written) {
        outcome.error = WriteFailureText(write);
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
