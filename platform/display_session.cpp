#include "platform/display_session.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace lumeo {
namespace {

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// Whether the plugin `entry` of QT_QPA_PLATFORM ("xcb", "wayland:option")
// finds what it draws on; plugins other than X11 and Wayland (offscreen,
// minimal, vnc, linuxfb, eglfs) need no display.
bool PluginFindsDisplay(std::string_view entry, bool hasX11, bool hasWayland) {
    if (entry.starts_with("xcb")) return hasX11;
    if (entry.starts_with("wayland")) return hasWayland;
    return true;
}

}  // namespace

std::string WaylandSocketPath(const DisplayVariables& variables) {
    const std::string name = IsSet(variables.waylandDisplay) ? variables.waylandDisplay : "wayland-0";
    if (name.front() == '/') return name;
    if (!IsSet(variables.runtimeDir)) return {};
    return std::string(variables.runtimeDir) + '/' + name;
}

bool FindsWindowSystem(const DisplayVariables& variables, const std::function<bool(const std::string&)>& isSocket) {
    const bool hasX11 = IsSet(variables.display);
    const std::string socket = WaylandSocketPath(variables);
    const bool hasWayland = !socket.empty() && isSocket(socket);
    if (!IsSet(variables.qpaPlatform)) return hasX11 || hasWayland;
    // The variable may list several plugins ("wayland;xcb"); Qt tries them in turn.
    std::string_view plugins = variables.qpaPlatform;
    while (!plugins.empty()) {
        const std::size_t end = plugins.find(';');
        const std::string_view entry = plugins.substr(0, end);
        if (!entry.empty() && PluginFindsDisplay(entry, hasX11, hasWayland)) return true;
        if (end == std::string_view::npos) break;
        plugins.remove_prefix(end + 1);
    }
    return false;
}

bool WindowSystemAvailable() {
    const DisplayVariables variables{std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                     std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR")};
    return FindsWindowSystem(variables, [](const std::string& path) {
        std::error_code error;
        return std::filesystem::is_socket(path, error);
    });
}

}  // namespace lumeo
