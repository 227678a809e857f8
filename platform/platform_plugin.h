#pragma once
// Choice of Qt's platform plugin. Corner placement and pointer watching need
// the X11 plugin, so a Wayland session that offers XWayland runs under it.

namespace lumeo {

// Null or empty values count as unset.
bool PrefersX11Plugin(const char* waylandDisplay, const char* display, const char* qpaPlatform);

// Sets QT_QPA_PLATFORM=xcb when PrefersX11Plugin holds for the environment.
// Call before the QApplication is created.
void ChooseX11PluginUnderXWayland();

}  // namespace lumeo
