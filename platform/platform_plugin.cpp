#include "platform/platform_plugin.h"

#include <QGuiApplication>
#include <cstdlib>

namespace lumeo {
namespace {

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

}  // namespace

bool PrefersX11Plugin(const char* waylandDisplay, const char* display, const char* qpaPlatform) {
    return IsSet(waylandDisplay) && IsSet(display) && !IsSet(qpaPlatform);
}

bool ChooseX11PluginUnderXWayland() {
    if (!PrefersX11Plugin(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM"))) {
        return false;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

bool PreferPlainX11Images() {
    if (std::getenv("QT_XCB_NO_MITSHM") != nullptr) return false;  // a value already set stays
    ::setenv("QT_XCB_NO_MITSHM", "1", 1);
    return true;
}

bool RunsUnderXWayland() {
    return QGuiApplication::platformName() == QLatin1String("xcb") && IsSet(std::getenv("WAYLAND_DISPLAY"));
}

void ForgetQtStartVariables(bool x11Plugin, bool plainImages) {
    if (x11Plugin) ::unsetenv("QT_QPA_PLATFORM");
    if (plainImages) ::unsetenv("QT_XCB_NO_MITSHM");
}

}  // namespace lumeo
