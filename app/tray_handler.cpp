#include "app/tray_handler.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "app/tray_activation.h"
#include "app/tray_menu.h"
#include "platform/built_in_picture.h"
#include "platform/platform_plugin.h"
#include "platform/tray_icon.h"
#include "platform/window_place.h"
#include "resources/pictures.h"

namespace lumeo {

TrayHandler::TrayHandler(QWidget& panel, TrayMenu& menu, TrayPanelActions actions, SteadyNow now)
    : QObject(&panel), panel_(panel), menu_(menu), actions_(std::move(actions)), now_(std::move(now)) {}

void TrayHandler::createIcon() {
    icon_ =
        new TrayIcon(QIcon(BuiltInPixmap(pictures::kTrayIcon)), QStringLiteral("Lumeo V" LUMEO_SHORT_VERSION), &panel_);
    connect(icon_, &TrayIcon::trayEvent, this, &TrayHandler::onTrayEvent);
    icon_->setMenu(menu_.menu());
    icon_->show();
}

void TrayHandler::onTrayEvent(int code) {
    const auto event = static_cast<TrayEvent>(code);
    if (event == TrayEvent::RightRelease) {
        // An XEmbed tray has had Qt open the menu at the click; a host that draws no menu asks here.
        if (!menu_.menu()->isVisible()) menu_.popUp(menuPlace());
        return;
    }
    using std::chrono::milliseconds;
    const auto now = now_();
    std::optional<milliseconds> sinceLast;
    if (lastToggle_) sinceLast = std::chrono::duration_cast<milliseconds>(now - *lastToggle_);
    if (!TrayEventToggles(event, sinceLast, milliseconds(QApplication::doubleClickInterval()))) return;
    lastToggle_ = now;
    if (panel_.isVisible()) {
        actions_.hide();
    } else {
        actions_.show();
    }
}

QPoint TrayHandler::menuPlace() const {
    const QRect icon = icon_ != nullptr ? icon_->geometry() : QRect();
    const QSize size = menu_.menu()->sizeHint();
    const QRect area = FreeScreenArea(panel_);
    if (icon.isValid()) return NextTo(icon, size, area);
    if (!RunsUnderXWayland()) return QCursor::pos();
    return NextTo(QRect(actions_.cornerPoint(), QSize(1, 1)), size, area);
}

}  // namespace lumeo
