#pragma once
// The desk page's menu and dialog: the menu of a shortcut's icon and the
// chooser of a program to add by hand.

#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QObject;
class QWidget;

namespace lumeo {

// "删除" calls `remove`, "打开文件位置" calls `openLocation`; `context` ends the connections when it goes.
std::unique_ptr<QMenu> ShortcutMenu(const QObject* context, const std::function<void()>& remove,
                                    const std::function<void()>& openLocation);

// Asks for a launcher or a program, starting in the desktop folder; empty when cancelled.
QString ChooseProgramToAdd(QWidget* parent);

}  // namespace lumeo
