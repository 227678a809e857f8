#include "app/tray_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>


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
    autoHideAction_ = menu_->addAction(QStringLiteral("自动隐藏"));
    autoHideAction_->setCheckable(true);
    connect(autoHideAction_, &QAction::triggered, this, [this](bool on) { commands_.setAutoHide(on); });
    chimeAction_ = add(QStringLiteral("整点报时"), commands_.toggleHourlyChime);
    chimeAction_->setCheckable(true);
    add(QStringLiteral("纪念日提醒…"), commands_.openReminders);
    add(QStringLiteral("导出日历 (.ics)…"), commands_.exportCalendar);
    add(QStringLiteral("自动更新日历文件…"), commands_.keepCalendar);
    menu_->addSeparator();
    add(QStringLiteral("关于本软件"), commands_.openAbout);
    add(QStringLiteral("使用帮助"), commands_.openHelp);
    menu_->addSeparator();
    add(QStringLiteral("安全退出"), commands_.exit);
    // Brought up to date however it opens: by this program or drawn by the tray's host.
    connect(menu_, &QMenu::aboutToShow, this, &TrayMenu::refresh);
    window.installEventFilter(this);
}

void TrayMenu::refresh() {
    topmostAction_->setText(commands_.isTopmost() ? kNotTopmostCaption : kTopmostCaption);
    chimeAction_->setChecked(commands_.isHourlyChimeOn());
    autoHideAction_->setChecked(commands_.autoHides());
}

void TrayMenu::popUp(QPoint screenPoint) {
    refresh();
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
    if (watched != &window_ || event->type() != QEvent::ContextMenu) return false;
    const auto* click = static_cast<QContextMenuEvent*>(event);
    if (hasOwnRightClick(window_.childAt(click->pos()))) return false;
    popUp(click->globalPos());
    return true;
}

}  // namespace lumeo
