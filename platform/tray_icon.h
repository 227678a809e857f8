#pragma once
// The notification-area icon. It reports its events as the numbers the
// windows' handlers expect: 1 left-button release, 2 left double-click,
// 3 right-button release (or the context-menu key).

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

namespace lumeo {

enum class TrayEvent { LeftRelease = 1, LeftDoubleClick = 2, RightRelease = 3 };

// 0 for activations the windows do not handle.
int TrayEventCode(QSystemTrayIcon::ActivationReason reason);

class TrayIcon : public QObject {
    Q_OBJECT
  public:
    TrayIcon(const QIcon& icon, const QString& tip, QObject* parent = nullptr);

    void show();
    QString tip() const { return icon_->toolTip(); }
    // The menu of the icon: a StatusNotifierItem host draws it itself, an
    // XEmbed tray has Qt open it at the right click.
    void setMenu(QMenu* menu);
    // The icon's place on the screen; empty where the host does not tell it.
    QRect geometry() const { return icon_->geometry(); }

  signals:
    void trayEvent(int code);

  private:
    QSystemTrayIcon* icon_;
};

}  // namespace lumeo
