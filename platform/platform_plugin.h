#pragma once
// Choice of Qt's platform plugin. Corner placement and pointer watching need
// the X11 plugin, so a Wayland session that offers XWayland runs under it.

namespace lumeo {

// Null or empty values count as unset.
bool PrefersX11Plugin(const char* waylandDisplay, const char* display, const char* qpaPlatform);

// Sets QT_QPA_PLATFORM=xcb when PrefersX11Plugin holds for the environment.
// Call before the QApplication is created.
void ChooseX11PluginUnderXWayland();

// The X11 plugin hands each painted frame to the server in shared memory and,
// before the next paint, waits for the server to let go of it: a round trip
// on every paint. The program's steady paints are small (the clock, once a
// second), for which a plain image request costs less, so shared memory is
// switched off (QT_XCB_NO_MITSHM) unless the environment already sets that
// variable either way. Call before the QApplication is created.
void PreferPlainX11Images();

}  // namespace lumeo
