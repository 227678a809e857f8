#include "platform/platform_plugin.h"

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

void ChooseX11PluginUnderXWayland() {
    if (PrefersX11Plugin(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM"))) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

void PreferPlainX11Images() {
    ::setenv("QT_XCB_NO_MITSHM", "1", 0);  // 0: a value already set stays
}

}  // namespace lumeo
