#pragma once
// The tray icon and what its clicks do. A left click shows the panel, or hides
// it to its corner when shown (a double-click does not undo its own first
// click); a right click opens the tray menu where the host draws none: next to
// the icon where the tray tells its place; else at the pointer, except under
// Xwayland, whose pointer may be a place it only remembers: there, at the
// panel's corner.

#include <QObject>
#include <QPoint>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace lumeo {

class TrayIcon;
class TrayMenu;

// What a tray click does to the panel.
struct TrayPanelActions {
    std::function<void()> show;           // shows the panel as it is, raised
    std::function<void()> hide;           // hides it to its corner
    std::function<QPoint()> cornerPoint;  // the panel's corner on the screen
};

class TrayHandler : public QObject {
    Q_OBJECT
  public:
    using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

    // `panel` is the main window, the parent of the icon; `now` dates the clicks (tests pin it).
    TrayHandler(
        QWidget& panel, TrayMenu& menu, TrayPanelActions actions,
        SteadyNow now = [] { return std::chrono::steady_clock::now(); });

    // The icon asks the desktop's session bus for the notification area and
    // waits for its answer: made after the window's first paint.
    void createIcon();
    TrayIcon* icon() const { return icon_; }

    // A tray event: 1 left release, 2 left double-click, 3 right release.
    void onTrayEvent(int code);
    // Where the menu opens when the host draws none.
    QPoint menuPlace() const;

  private:
    QWidget& panel_;
    TrayMenu& menu_;
    TrayPanelActions actions_;
    SteadyNow now_;
    TrayIcon* icon_ = nullptr;
    // When a tray click last showed or hid the panel.
    std::optional<std::chrono::steady_clock::time_point> lastToggle_;
};

}  // namespace lumeo
