#pragma once
// Whether a window system is there to talk to, asked before the QApplication
// is built: without one, Qt aborts with a message about reinstalling the
// program, which helps nobody. The program says instead what it needs.

#include <functional>
#include <string>

namespace lumeo {

// The environment that decides it; null or empty values count as unset.
struct DisplayVariables {
    const char* qpaPlatform;     // QT_QPA_PLATFORM
    const char* display;         // DISPLAY
    const char* waylandDisplay;  // WAYLAND_DISPLAY
    const char* runtimeDir;      // XDG_RUNTIME_DIR
};

// The Wayland socket a client would connect to: WAYLAND_DISPLAY when it is an
// absolute path, else that name (or "wayland-0") in the runtime folder; empty
// when there is no runtime folder to look in.
std::string WaylandSocketPath(const DisplayVariables& variables);

// True when Qt can reach a window system: an X display is named or a Wayland
// socket exists (`isSocket` answers for a path); when QT_QPA_PLATFORM names
// plugins, one of them must find its own (offscreen, minimal, vnc ... need none).
bool FindsWindowSystem(const DisplayVariables& variables, const std::function<bool(const std::string&)>& isSocket);

// FindsWindowSystem for this process's environment and file system.
bool WindowSystemAvailable();

}  // namespace lumeo
