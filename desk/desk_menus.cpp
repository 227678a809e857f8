/*
 * Builds the context menu of a shortcut's icon and the file chooser for adding a program by hand,
 * both with fixed Chinese texts.
 */
#include "desk/desk_menus.h"

#include <QFileDialog>
#include <QMenu>

#include "platform/desktop_entries.h"

namespace lumeo {
namespace {

const QString kRemoveAction = QStringLiteral("删除");
const QString kOpenLocationAction = QStringLiteral("打开文件位置");
const QString kChooserTitle = QStringLiteral("选择文件");
const QString kChooserFilter = QStringLiteral("启动器 (*.desktop);;所有文件 (*)");

}  // namespace

// The menu is made without a parent, so the returned unique_ptr alone owns it; `context` is the
// receiver of both connections, so Qt drops them when it is destroyed.
std::unique_ptr<QMenu> ShortcutMenu(const QObject* context, const std::function<void()>& remove,
                                    const std::function<void()>& openLocation) {
    auto menu = std::make_unique<QMenu>();
    QObject::connect(menu->addAction(kRemoveAction), &QAction::triggered, context, remove);
    QObject::connect(menu->addAction(kOpenLocationAction), &QAction::triggered, context, openLocation);
    return menu;
}

QString ChooseProgramToAdd(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, kChooserTitle, UserDesktopFolder(), kChooserFilter);
}

}  // namespace lumeo
