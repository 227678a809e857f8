#pragma once
// The part of a desk listing that reads files, run off the UI thread through
// the background runner: the desktop folder's launchers (when a scan is due)
// and the launchers of listed shortcuts whose icons are still missing, each
// with its icon decoded when the icon is a picture file. Theme icons are left
// to the UI thread, which owns the icon theme.

#include <QImage>
#include <QStringList>
#include <vector>

#include "platform/background_runner.h"
#include "platform/desktop_entries.h"

namespace lumeo {

struct FoundLauncher {
    DesktopShortcut shortcut;
    QImage picture;  // the icon of a picture-path key; null for a theme name or none found
};

struct UnreadLauncher {
    QString file;
    EntryProblem problem = EntryProblem::None;
};

struct DeskScan {
    bool scanned = false;                 // the desktop folder was read to its end
    QString failure;                      // why the folder gave no launchers: missing or unreadable; empty when read
    std::vector<FoundLauncher> desktop;   // its readable launchers, in listing order
    std::vector<UnreadLauncher> unread;   // its launchers that give no shortcut (hidden ones apart), in listing order
    std::vector<FoundLauncher> relisted;  // the readable ones of `missingIconTargets`
};

// `folder` is read when `scanFolder`; stops early, with `scanned` false, when `stop` is raised.
DeskScan ScanDesk(bool scanFolder, const QString& folder, const QStringList& missingIconTargets,
                  const BackgroundRunner::StopFlag& stop);

}  // namespace lumeo
