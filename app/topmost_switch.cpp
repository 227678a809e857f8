#include "app/topmost_switch.h"

#include <QWidget>
#include <QWindow>

namespace lumeo {

bool TopmostSwitch::isOn() const {
    return window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TopmostSwitch::set(bool on) {
    Qt::WindowFlags flags = window_.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags == window_.windowFlags()) return;
    // setWindowFlags would hide and re-create the window.
    window_.overrideWindowFlags(flags);
    if (QWindow* handle = window_.windowHandle()) handle->setFlags(flags);
}

}  // namespace lumeo
