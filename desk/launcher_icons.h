#pragma once
// The icons of the launchers a scan read, given to the listed shortcuts that
// have none yet. UI thread only (the icon theme).

#include <QImage>

#include "desk/desk_scan.h"
#include "desk/desk_shortcut_list.h"

namespace lumeo {

// The icon of a launcher that was read: its picture file, a theme icon, or the
// generic icon when it names none; null when the icon it names is not found.
QImage IconOfLauncher(const FoundLauncher& launcher);

// Each listed shortcut without an icon gets the one `scan` found for it; a
// program chosen by hand, which has none of its own, gets the generic icon.
// Those whose icon is still not found keep none, to be looked up again later.
void FillMissingIcons(DeskShortcutList& list, const DeskScan& scan);

}  // namespace lumeo
