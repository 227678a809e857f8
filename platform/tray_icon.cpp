#include "platform/tray_icon.h"

namespace lumeo {

int TrayEventCode(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return static_cast<int>(TrayEvent::LeftRelease);
        case QSystemTrayIcon::DoubleClick:
            return static_cast<int>(TrayEvent::LeftDoubleClick);
        case QSystemTrayIcon::Context:
            return static_cast<int>(TrayEvent::RightRelease);
        default:
            return 0;
    }
}

TrayIcon::TrayIcon(const QIcon& icon, const QString& tip, QObject* parent)
    : QObject(parent), icon_(new QSystemTrayIcon(icon, this)) {
    icon_->setToolTip(tip);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (const int code = TrayEventCode(reason); code != 0) emit trayEvent(code);
    });
}

void TrayIcon::setMenu(QMenu* menu) {
    icon_->setContextMenu(menu);
}

void TrayIcon::show() {
    // Shown even without a notification area: the icon appears once a tray starts.
    icon_->show();
}

}  // namespace lumeo
