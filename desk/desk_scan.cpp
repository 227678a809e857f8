#include "desk/desk_scan.h"

#include <QFileInfo>

#include "desk/desk_icons.h"

namespace lumeo {
namespace {

std::optional<FoundLauncher> LauncherOf(std::optional<DesktopShortcut> shortcut) {
    if (!shortcut) return std::nullopt;
    QImage picture = PictureOfIconFile(shortcut->icon);
    return FoundLauncher{std::move(*shortcut), std::move(picture)};
}

// Why `folder` cannot give launchers; empty when it is a folder that can be read.
QString FolderFailure(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir()) return QStringLiteral("the desktop folder \"%1\" is missing").arg(folder);
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("the desktop folder \"%1\" cannot be read").arg(folder);
    return {};
}

}  // namespace

DeskScan ScanDesk(bool scanFolder, const QString& folder, const QStringList& missingIconTargets,
                  const BackgroundRunner::StopFlag& stop) {
    DeskScan scan;
    for (const QString& target : missingIconTargets) {
        if (stop) return scan;
        if (!IsDesktopEntryFile(target)) continue;
        if (auto launcher = LauncherOf(ShortcutOf(target))) scan.relisted.push_back(std::move(*launcher));
    }
    if (!scanFolder) return scan;
    scan.failure = FolderFailure(folder);
    for (const QString& entry : DesktopEntryFiles(folder)) {
        if (stop) return scan;
        EntryRead read = ReadDesktopEntry(entry);
        if (auto launcher = LauncherOf(std::move(read.shortcut))) {
            scan.desktop.push_back(std::move(*launcher));
        } else if (read.problem != EntryProblem::Hidden) {  // a hidden launcher asks not to be shown
            scan.unread.push_back({entry, read.problem});
        }
    }
    scan.scanned = true;
    return scan;
}

}  // namespace lumeo
