#pragma once
// The panel's options, kept in data/lumeo.ini (group [Panel]). A missing key
// is written with its default, so that the user finds it there; a choice made
// in the tray menu is written back.

#include <QString>

namespace lumeo {

struct PanelOptions {
    bool hourlyChime = true;  // HourlyChime: the "20：00" window every full hour
};

PanelOptions LoadPanelOptions(const QString& iniPath);
// False when the file could not be written (the choice then holds until the program ends).
bool SavePanelOptions(const QString& iniPath, const PanelOptions& options);

}  // namespace lumeo
