#include "desk/launcher_icons.h"

#include <QFileInfo>
#include <QHash>

#include "desk/desk_icons.h"

namespace lumeo {

QImage IconOfLauncher(const FoundLauncher& launcher) {
    const QString& key = launcher.shortcut.icon;
    if (key.isEmpty()) return GenericIconPicture();
    if (!launcher.picture.isNull() || QFileInfo(key).isAbsolute()) return launcher.picture;
    return FoundIconPicture(key);
}

void FillMissingIcons(DeskShortcutList& list, const DeskScan& scan) {
    QHash<QString, const FoundLauncher*> launchers;
    for (const auto* found : {&scan.desktop, &scan.relisted})
        for (const FoundLauncher& launcher : *found) launchers.insert(launcher.shortcut.target, &launcher);
    for (int shortcut = 0; shortcut < list.count(); ++shortcut) {
        if (list[shortcut].icon) continue;
        const QString target = QString::fromStdString(list[shortcut].filename);
        QImage picture;
        if (!IsDesktopEntryFile(target)) {
            picture = GenericIconPicture();
        } else if (const FoundLauncher* launcher = launchers.value(target)) {
            picture = IconOfLauncher(*launcher);
        }
        if (!picture.isNull()) list.SetIcon(shortcut, StoredIconOf(picture));
    }
}

}  // namespace lumeo
