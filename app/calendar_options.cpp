#include "app/calendar_options.h"

#include <QSettings>

#include "app/ini_file.h"

namespace lumeo {

CalendarOptions LoadCalendarOptions(const QString& iniPath) {
    if (!IniCanBeOpened(iniPath)) return {};
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup("Calendar");
    CalendarOptions options;
    if (!ini.contains("ShowHolidays")) ini.setValue("ShowHolidays", options.showHolidays);
    options.showHolidays = ini.value("ShowHolidays", options.showHolidays).toBool();
    return options;
}

}  // namespace lumeo
