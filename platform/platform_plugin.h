#pragma once
// Choice of Qt's platform plugin. Corner placement and pointer watching need
// the X11 plugin, so a Wayland session that offers XWayland runs under it.

namespace lumeo {

// Null or empty values count as unset.
bool PrefersX11Plugin(const char* waylandDisplay, const char* display, const char* qpaPlatform);

// Sets QT_QPA_PLATFORM=xcb when PrefersX11Plugin holds for the environment;
// true when it did. Call before the QApplication is created.
bool ChooseX11PluginUnderXWayland();

// The X11 plugin hands each painted frame to the server in shared memory and,
// before the next paint, waits for the server to let go of it: a round trip
// on every paint. The program's steady paints are small (the clock, once a
// second), for which a plain image request costs less, so shared memory is
// switched off (QT_XCB_NO_MITSHM) unless the environment already sets that
// variable either way; true when it set it. Call before the QApplication is
// created.
bool PreferPlainX11Images();

// Whether the program runs under Xwayland: its X server hears of the pointer
// only over X windows, and keeps the last place it saw after the pointer has
// gone to a Wayland window. Call once the QApplication exists.
bool RunsUnderXWayland();

// Qt reads both variables while the QApplication is created. Once it exists,
// the ones set above are removed again, so that the programs Lumeo starts (a
// browser, a desktop launcher) get the environment Lumeo was given.
void ForgetQtStartVariables(bool x11Plugin, bool plainImages);

}  // namespace lumeo
