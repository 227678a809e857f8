#pragma once
// An invisible strip of the screen that reports the pointer entering it, with
// no polling: an override-redirect X window, kept above the others, that asks
// the X server for enter events only. Where the desktop is not X11 (or the
// window cannot be made) `create` gives null and the caller watches some
// other way.
//
// Where a compositing manager runs (the _NET_WM_CM_S0 selection has an owner,
// as under every Xwayland), the strip is a mapped, fully transparent 32-bit
// ARGB InputOutput window: the compositor only routes the real pointer to X
// windows it draws, and an input-only window has nothing to draw. Without one,
// an ARGB window would show black, so the strip is an input-only window,
// which plain X11 serves. Either kind is raised again when other windows are
// stacked above it.
//
// A pointer the X server places inside the strip when it is mapped does not
// count until it moves: Xwayland keeps the last place it saw the pointer at
// after the real one has gone to a Wayland window, and would otherwise call
// the panel back the moment it hides.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;
struct xcb_screen_t;

namespace lumeo {

class PointerStrip : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    enum class Kind { kInputOnly, kTransparent };

    static std::unique_ptr<PointerStrip> create();
    ~PointerStrip() override;

    // Places the strip on `area` (screen pixels) and starts watching it; the
    // kind of window follows whether a compositing manager runs now.
    void watch(const QRect& area);
    void stopWatching();
    bool isWatching() const { return watching_; }
    Kind kind() const { return kind_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  signals:
    void entered(QPoint pointer);

  private:
    PointerStrip(xcb_connection_t* connection, const xcb_screen_t& screen);
    bool compositorRuns() const;
    void makeWindow(Kind kind);
    void raiseLater();
    bool report(QPoint pointer);

    xcb_connection_t* connection_;
    std::uint32_t root_;
    std::uint32_t compositorSelection_;  // the _NET_WM_CM_S0 atom
    std::uint32_t window_ = 0;
    Kind kind_ = Kind::kInputOnly;
    bool watching_ = false;
    bool raisePending_ = false;
    std::optional<QPoint> restingPointer_;  // inside the strip when it was mapped, not moved since
};

}  // namespace lumeo
