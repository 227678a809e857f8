#pragma once
// The tray menu "tpcd" with its commands, and how it is reached: the tray
// icon's menu and, on every desktop (a tray's host may draw no menu, or there
// may be no tray), a right click on the main window, except on the controls
// that have a right click of their own.

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace lumeo {

struct TrayCommands {
    std::function<void()> showCalendar;   // "显示日历"
    std::function<void()> showMonth;      // "显示月历"
    std::function<void()> toggleTopmost;  // "置顶" / "取消置顶"
    std::function<bool()> isTopmost;
    std::function<void()> openAbout;  // "关于本软件"
    std::function<void()> openHelp;   // "使用帮助"
    std::function<void()> exit;       // "安全退出"

    std::function<void(bool)> setAutoHide;  // "自动隐藏" (checkable), listed after "置顶"
    std::function<bool()> autoHides;
    std::function<void()> toggleHourlyChime;  // "整点报时" (checkable), listed after it
    std::function<bool()> isHourlyChimeOn;
    std::function<void()> openReminders;   // "纪念日提醒…", listed after it
    std::function<void()> exportCalendar;  // "导出日历 (.ics)…", listed after it
    std::function<void()> keepCalendar;    // "自动更新日历文件…", listed after it
};

class TrayMenu : public QObject {
    Q_OBJECT
  public:
    // The menu belongs to `window`, whose right clicks it answers.
    TrayMenu(QWidget& window, TrayCommands commands);

    QMenu* menu() const { return menu_; }
    void popUp(QPoint screenPoint);
    // A right click on `control` (or inside it) stays with the control.
    void leaveRightClickTo(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool hasOwnRightClick(const QWidget* widget) const;
    void refresh();

    QWidget& window_;
    TrayCommands commands_;
    QMenu* menu_;
    QAction* topmostAction_;
    QAction* chimeAction_;
    QAction* autoHideAction_;
    QList<QPointer<QWidget>> ownRightClick_;
};

}  // namespace lumeo
