#include "platform/pointer_strip.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace lumeo {
namespace {

constexpr std::uint32_t kStripEvents = XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_POINTER_MOTION;

// A 32-bit TrueColor visual of the screen (with alpha); 0 when it has none.
xcb_visualid_t ArgbVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem; xcb_depth_next(&depths)) {
        if (depths.data->depth != 32) continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) return visuals.data->visual_id;
        }
    }
    return 0;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Adds `mask` to the events this connection takes from `window`, keeping Qt's own.
void AddEventMask(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    if (attributes == nullptr) return;
    const std::uint32_t events[] = {attributes->your_event_mask | mask};
    std::free(attributes);
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, events);
}

}  // namespace

std::unique_ptr<PointerStrip> PointerStrip::create() {
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) return nullptr;
    return std::unique_ptr<PointerStrip>(new PointerStrip(connection, *screen));
}

PointerStrip::PointerStrip(xcb_connection_t* connection, const xcb_screen_t& screen)
    : connection_(connection), root_(screen.root), compositorSelection_(Atom(connection, "_NET_WM_CM_S0")) {
    // Other windows mapped or restacked over the strip are seen, to raise it again.
    AddEventMask(connection_, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

PointerStrip::~PointerStrip() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (window_ != 0) xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

bool PointerStrip::compositorRuns() const {
    if (compositorSelection_ == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, compositorSelection_), nullptr);
    const bool owned = reply != nullptr && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

void PointerStrip::makeWindow(Kind kind) {
    if (window_ != 0) xcb_destroy_window(connection_, window_);
    window_ = xcb_generate_id(connection_);
    kind_ = kind;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const xcb_visualid_t argb = kind == Kind::kTransparent ? ArgbVisual(*screen) : 0;
    if (argb == 0) {
        kind_ = Kind::kInputOnly;
        // Unmanaged by the window manager, and only pointer crossings and moves: nothing is drawn and no click is taken.
        const std::uint32_t values[] = {1, kStripEvents};
        xcb_create_window(connection_, 0, window_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        return;
    }
    // Every pixel 0: fully transparent in the compositor's picture. A window
    // whose depth differs from its parent's needs a colormap and a border pixel.
    const xcb_colormap_t colormap = xcb_generate_id(connection_);
    xcb_create_colormap(connection_, XCB_COLORMAP_ALLOC_NONE, colormap, root_, argb);
    const std::uint32_t values[] = {0, 0, 1, kStripEvents, colormap};
    xcb_create_window(connection_, 32, window_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, argb,
                      XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK |
                          XCB_CW_COLORMAP,
                      values);
    xcb_free_colormap(connection_, colormap);  // the window keeps it while it lives
}

void PointerStrip::watch(const QRect& area) {
    const Kind wanted = compositorRuns() ? Kind::kTransparent : Kind::kInputOnly;
    if (window_ == 0 || wanted != kind_) makeWindow(wanted);
    const std::uint32_t place[] = {static_cast<std::uint32_t>(area.x()), static_cast<std::uint32_t>(area.y()),
                                   static_cast<std::uint32_t>(area.width()), static_cast<std::uint32_t>(area.height()),
                                   XCB_STACK_MODE_ABOVE};
    xcb_configure_window(connection_, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                         place);
    xcb_map_window(connection_, window_);
    restingPointer_.reset();
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr);
    if (pointer != nullptr && area.contains(pointer->root_x, pointer->root_y)) {
        restingPointer_ = QPoint(pointer->root_x, pointer->root_y);
    }
    std::free(pointer);
    xcb_flush(connection_);
    watching_ = true;
}

// An enter or a move at `pointer`: the strip reports it unless the pointer is
// still where it rested when the strip was mapped.
bool PointerStrip::report(QPoint pointer) {
    if (restingPointer_ == pointer) return true;
    restingPointer_.reset();
    emit entered(pointer);
    return true;
}

void PointerStrip::stopWatching() {
    if (window_ != 0) xcb_unmap_window(connection_, window_);
    xcb_flush(connection_);
    watching_ = false;
}

// Once per burst of restacking: a window manager moves several windows at a time.
void PointerStrip::raiseLater() {
    if (raisePending_) return;
    raisePending_ = true;
    QTimer::singleShot(0, this, [this] {
        raisePending_ = false;
        if (!watching_) return;
        const std::uint32_t above[] = {XCB_STACK_MODE_ABOVE};
        xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_STACK_MODE, above);
        xcb_flush(connection_);
    });
}

bool PointerStrip::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!watching_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
        case XCB_ENTER_NOTIFY: {
            const auto* enter = static_cast<const xcb_enter_notify_event_t*>(message);
            if (enter->event != window_) return false;
            return report(QPoint(enter->root_x, enter->root_y));
        }
        case XCB_MOTION_NOTIFY: {
            const auto* motion = static_cast<const xcb_motion_notify_event_t*>(message);
            if (motion->event != window_) return false;
            return report(QPoint(motion->root_x, motion->root_y));
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
            if (configure->event == root_ && configure->window != window_) raiseLater();
            return false;
        }
        case XCB_MAP_NOTIFY: {
            const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
            if (map->event == root_ && map->window != window_) raiseLater();
            return false;
        }
        default:
            return false;
    }
}

}  // namespace lumeo
