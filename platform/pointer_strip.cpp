#include "platform/pointer_strip.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>

namespace lumeo {

std::unique_ptr<PointerStrip> PointerStrip::create() {
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) return nullptr;
    const std::uint32_t window = xcb_generate_id(connection);
    // Unmanaged by the window manager, and only enter events: nothing is drawn and no click is taken.
    const std::uint32_t values[] = {1, XCB_EVENT_MASK_ENTER_WINDOW};
    xcb_create_window(connection, 0, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_flush(connection);
    return std::unique_ptr<PointerStrip>(new PointerStrip(connection, window));
}

PointerStrip::PointerStrip(xcb_connection_t* connection, std::uint32_t window)
    : connection_(connection), window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

PointerStrip::~PointerStrip() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

void PointerStrip::watch(const QRect& area) {
    const std::uint32_t place[] = {static_cast<std::uint32_t>(area.x()), static_cast<std::uint32_t>(area.y()),
                                   static_cast<std::uint32_t>(area.width()), static_cast<std::uint32_t>(area.height()),
                                   XCB_STACK_MODE_ABOVE};
    xcb_configure_window(connection_, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                         place);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    watching_ = true;
}

void PointerStrip::stopWatching() {
    xcb_unmap_window(connection_, window_);
    xcb_flush(connection_);
    watching_ = false;
}

bool PointerStrip::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!watching_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_ENTER_NOTIFY) return false;
    const auto* enter = static_cast<const xcb_enter_notify_event_t*>(message);
    if (enter->event != window_) return false;
    emit entered(QPoint(enter->root_x, enter->root_y));
    return true;
}

}  // namespace lumeo
