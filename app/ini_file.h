#pragma once
// data/lumeo.ini is read by QSettings, which opens the path itself; it is
// checked first with the program's own opener, so that a FIFO, a device or a
// huge file in its place is never handed over (the defaults hold instead).
// What remains is the moment between the check and QSettings' own open.

#include <QString>
#include <cstddef>

#include "platform/regular_file.h"

namespace lumeo {

inline constexpr std::size_t kIniFileLimit = 1024 * 1024;

// True when the ini is missing (QSettings then writes a new one) or is a
// regular file of at most kIniFileLimit bytes.
bool IniCanBeOpened(const QString& iniPath);

// Why the ini cannot be opened: None or Missing when it can.
FileProblem IniProblem(const QString& iniPath);

}  // namespace lumeo
