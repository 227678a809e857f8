#include "app/panel_options.h"

#include <QSettings>

#include "app/ini_file.h"

namespace lumeo {

PanelOptions LoadPanelOptions(const QString& iniPath) {
    if (!IniCanBeOpened(iniPath)) return {};
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup("Panel");
    PanelOptions options;
    if (!ini.contains("HourlyChime")) ini.setValue("HourlyChime", options.hourlyChime);
    options.hourlyChime = ini.value("HourlyChime", options.hourlyChime).toBool();
    return options;
}

bool SavePanelOptions(const QString& iniPath, const PanelOptions& options) {
    if (!IniCanBeOpened(iniPath)) return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup("Panel");
    ini.setValue("HourlyChime", options.hourlyChime);
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}

}  // namespace lumeo
