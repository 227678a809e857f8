#pragma once
// An invisible strip of the screen that reports the pointer entering it, with
// no polling: an input-only X window, stacked above the others, that asks the
// X server for enter events only. Where the desktop is not X11 (or the window
// cannot be made) `create` gives null and the caller watches some other way.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace lumeo {

class PointerStrip : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    static std::unique_ptr<PointerStrip> create();
    ~PointerStrip() override;

    // Places the strip on `area` (screen pixels) and starts watching it.
    void watch(const QRect& area);
    void stopWatching();
    bool isWatching() const { return watching_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  signals:
    void entered(QPoint pointer);

  private:
    PointerStrip(xcb_connection_t* connection, std::uint32_t window);

    xcb_connection_t* connection_;
    std::uint32_t window_;
    bool watching_ = false;
};

}  // namespace lumeo
