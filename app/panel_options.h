#pragma once
// The panel's options, read from data/lumeo.ini (group [Panel]). A missing key
// is written with its default, so that the user finds it there; the tray
// menu's switches are written back when the user flips them.

#include <QString>

namespace lumeo {

struct PanelOptions {
    int autoHideSeconds = 60;  // AutoHideSeconds: the auto-hide delay, 0 to 86400; 0 never hides
    bool autoHide = true;      // AutoHide: 自动隐藏 in the tray menu; off never hides
    bool topmost = false;      // Topmost: 置顶, kept across starts
};

inline constexpr int kMaxAutoHideSeconds = 86400;

PanelOptions LoadPanelOptions(const QString& iniPath);
// Writes AutoHide and Topmost; the delay is the user's to edit.
void SavePanelSwitches(const QString& iniPath, const PanelOptions& options);

// The auto-hide countdown in milliseconds; 0 when the panel never hides.
int AutoHidePeriodMs(const PanelOptions& options);

}  // namespace lumeo
