/*
 * Checks the ini path with the program's own opener before QSettings gets it.
 */
#include "app/ini_file.h"

#include <QFile>

namespace lumeo {

FileProblem IniProblem(const QString& iniPath) {
    return CheckRegularFile(QFile::encodeName(iniPath).toStdString(), kIniFileLimit);
}

bool IniCanBeOpened(const QString& iniPath) {
    const FileProblem problem = IniProblem(iniPath);
    // A missing file passes too, since QSettings then creates it.
    return problem == FileProblem::None || problem == FileProblem::Missing;
}

}  // namespace lumeo
