#include "desk/desk_scan.h"

#include "desk/desk_icons.h"

namespace lumeo {
namespace {

std::optional<FoundLauncher> ReadLauncher(const QString& entryFile) {
    std::optional<DesktopShortcut> shortcut = ShortcutOf(entryFile);
    if (!shortcut) return std::nullopt;
    QImage picture = PictureOfIconFile(shortcut->icon);
    return FoundLauncher{std::move(*shortcut), std::move(picture)};
}

}  // namespace

DeskScan ScanDesk(bool scanFolder, const QString& folder, const QStringList& missingIconTargets,
                  const BackgroundRunner::StopFlag& stop) {
    DeskScan scan;
    for (const QString& target : missingIconTargets) {
        if (stop) return scan;
        if (!IsDesktopEntryFile(target)) continue;
        if (auto launcher = ReadLauncher(target)) scan.relisted.push_back(std::move(*launcher));
    }
    if (!scanFolder) return scan;
    for (const QString& entry : DesktopEntryFiles(folder)) {
        if (stop) return scan;
        if (auto launcher = ReadLauncher(entry)) scan.desktop.push_back(std::move(*launcher));
    }
    scan.scanned = true;
    return scan;
}

}  // namespace lumeo
