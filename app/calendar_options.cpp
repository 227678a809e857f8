/*
 * Reads and writes the [Calendar] group of the ini file through QSettings. Each function first
 * checks that the file can be opened, and otherwise returns defaults or false.
 */
#include "app/calendar_options.h"

#include <QSettings>

#include "app/ini_file.h"

namespace lumeo {

CalendarOptions LoadCalendarOptions(const QString& iniPath) {
    if (!IniCanBeOpened(iniPath)) return {};
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup("Calendar");
    CalendarOptions options;
    // Writing the default before reading puts the key into the file; QSettings writes it out when
    // ini is destroyed.
    if (!ini.contains("ShowHolidays")) ini.setValue("ShowHolidays", options.showHolidays);
    options.showHolidays = ini.value("ShowHolidays", options.showHolidays).toBool();
    options.keptIcsFile = ini.value("KeptIcsFile").toString();
    return options;
}

bool SaveKeptIcsFile(const QString& iniPath, const QString& path) {
    if (!IniCanBeOpened(iniPath)) return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setValue("Calendar/KeptIcsFile", path);
    ini.sync();
    // sync flushes at once, so the status reflects this write.
    return ini.status() == QSettings::NoError;
}

}  // namespace lumeo
