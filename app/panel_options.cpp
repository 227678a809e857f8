/*
 * Reads the [Panel] switches and the auto-hide delay from an ini file, filling in defaults, writes
 * the three tray switches back, and turns the options into an auto-hide period.
 */
#include "app/panel_options.h"

#include <QSettings>

#include "app/ini_file.h"

namespace lumeo {

PanelOptions LoadPanelOptions(const QString& iniPath) {
    PanelOptions options;
    // When the file cannot be opened, the defaults come back untouched and nothing is written.
    if (!IniCanBeOpened(iniPath)) return options;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup("Panel");
    if (!ini.contains("AutoHideSeconds")) ini.setValue("AutoHideSeconds", options.autoHideSeconds);
    if (!ini.contains("AutoHide")) ini.setValue("AutoHide", options.autoHide);
    if (!ini.contains("Topmost")) ini.setValue("Topmost", options.topmost);
    if (!ini.contains("HourlyChime")) ini.setValue("HourlyChime", options.hourlyChime);
    bool number = false;
    // For example, AutoHideSeconds=abc makes toInt fail and 90000 exceeds kMaxAutoHideSeconds, so
    // both keep 60.
    const int seconds = ini.value("AutoHideSeconds").toInt(&number);
    // A value that is no number or out of range keeps the default.
    if (number && seconds >= 0 && seconds <= kMaxAutoHideSeconds) options.autoHideSeconds = seconds;
    options.autoHide = ini.value("AutoHide", options.autoHide).toBool();
    options.topmost = ini.value("Topmost", options.topmost).toBool();
    options.hourlyChime = ini.value("HourlyChime", options.hourlyChime).toBool();
    return options;
}

bool SavePanelSwitches(const QString& iniPath, const PanelOptions& options) {
    if (!IniCanBeOpened(iniPath)) return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup("Panel");
    ini.setValue("AutoHide", options.autoHide);
    ini.setValue("Topmost", options.topmost);
    ini.setValue("HourlyChime", options.hourlyChime);
    ini.endGroup();
    // sync writes the file now, so status reports the result of this write.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

int AutoHidePeriodMs(const PanelOptions& options) {
    // 60 seconds with AutoHide on gives 60000; the 86400 ceiling gives 86400000, which still fits
    // in an int.
    return options.autoHide ? options.autoHideSeconds * 1000 : 0;
}

}  // namespace lumeo
