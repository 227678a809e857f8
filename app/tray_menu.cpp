#include "app/tray_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

#include "platform/tray_icon.h"

namespace lumeo {
namespace {

const QString kTopmostCaption = QStringLiteral("置顶");
const QString kNotTopmostCaption = QStringLiteral("取消置顶");

}  // namespace

TrayMenu::TrayMenu(QWidget& window, TrayCommands commands)
    : QObject(&window), window_(window), commands_(std::move(commands)), menu_(new QMenu(&window)) {
    menu_->setObjectName(QStringLiteral("tpcd"));
    const auto add = [this](const QString& text, const std::function<void()>& command) {
        QAction* action = menu_->addAction(text);
        connect(action, &QAction::triggered, this, [&command] { command(); });
        return action;
    };
    add(QStringLiteral("显示日历"), commands_.showCalendar);
    add(QStringLiteral("显示月历"), commands_.showMonth);
    topmostAction_ = add(kTopmostCaption, commands_.toggleTopmost);
    add(QStringLiteral("导出日历 (.ics)…"), commands_.exportCalendar);
    add(QStringLiteral("纪念日提醒…"), commands_.openReminders);
    menu_->addSeparator();
    add(QStringLiteral("关于本软件"), commands_.openAbout);
    add(QStringLiteral("使用帮助"), commands_.openHelp);
    menu_->addSeparator();
    add(QStringLiteral("安全退出"), commands_.exit);
    window.installEventFilter(this);
}

void TrayMenu::popUp(QPoint screenPoint) {
    topmostAction_->setText(commands_.isTopmost() ? kNotTopmostCaption : kTopmostCaption);
    menu_->popup(screenPoint);
}

void TrayMenu::leaveRightClickTo(QWidget* control) {
    ownRightClick_.append(control);
}

bool TrayMenu::hasOwnRightClick(const QWidget* widget) const {
    for (; widget != nullptr && widget != &window_; widget = widget->parentWidget()) {
        if (ownRightClick_.contains(widget)) return true;
    }
    return false;
}

bool TrayMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::ContextMenu || TrayIcon::isAvailable()) return false;
    const auto* click = static_cast<QContextMenuEvent*>(event);
    if (hasOwnRightClick(window_.childAt(click->pos()))) return false;
    popUp(click->globalPos());
    return true;
}

}  // namespace lumeo
