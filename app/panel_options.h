#pragma once
// The panel's options, kept in data/lumeo.ini (group [Panel]). A missing key
// is written with its default, so that the user finds it there; the tray
// menu's switches are written back when the user flips them.

#include <QString>

namespace lumeo {

struct PanelOptions {
    int autoHideSeconds = 60;  // AutoHideSeconds: the auto-hide delay, 0 to 86400; 0 never hides
    bool autoHide = true;      // AutoHide: 自动隐藏 in the tray menu; off never hides
    bool topmost = false;      // Topmost: 置顶, kept across starts
    bool hourlyChime = true;   // HourlyChime: the "20：00" window every full hour
};

inline constexpr int kMaxAutoHideSeconds = 86400;

PanelOptions LoadPanelOptions(const QString& iniPath);
// Writes the tray menu's switches (AutoHide, Topmost, HourlyChime); the delay
// is the user's to edit. False when the file could not be written (the choice
// then holds until the program ends).
bool SavePanelSwitches(const QString& iniPath, const PanelOptions& options);

// The auto-hide countdown in milliseconds; 0 when the panel never hides.
int AutoHidePeriodMs(const PanelOptions& options);

}  // namespace lumeo
