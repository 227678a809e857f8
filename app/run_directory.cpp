#include "app/run_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumeo {

QString ResolveRunDirectory(const QString& executableDirectory) {
    const QFileInfo info(executableDirectory);
    if (info.isDir() && info.isWritable()) return info.absoluteFilePath();
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(fallback);
    return fallback;
}

}  // namespace lumeo
