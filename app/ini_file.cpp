#include "app/ini_file.h"

#include <QFile>

#include "platform/regular_file.h"

namespace lumeo {

bool IniCanBeOpened(const QString& iniPath) {
    const FileProblem problem = CheckRegularFile(QFile::encodeName(iniPath).toStdString(), kIniFileLimit);
    return problem == FileProblem::None || problem == FileProblem::Missing;
}

}  // namespace lumeo
