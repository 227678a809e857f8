#include "app/run_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/application_id.h"

namespace lumeo {
namespace {

// An installed program: the install rules put the executable in <prefix>/bin and the desktop
// entry in <prefix>/share/applications. Checked apart from writability, because for root
// every directory is writable and the data would otherwise land beside /usr/bin/lumeo.
bool IsInstalled(const QString& executableDirectory) {
    return QFileInfo::exists(QStringLiteral("%1/../share/applications/%2.desktop")
                                 .arg(executableDirectory, QString::fromLatin1(kApplicationId)));
}

}  // namespace

QString ResolveRunDirectory(const QString& executableDirectory) {
    const QFileInfo info(executableDirectory);
    if (info.isDir() && info.isWritable() && !IsInstalled(executableDirectory)) return info.absoluteFilePath();
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(fallback);
    return fallback;
}

}  // namespace lumeo
