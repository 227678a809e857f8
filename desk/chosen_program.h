#pragma once
// A file the user chose to add to the desk by hand: a desktop entry, read with
// its icon, or a program, which shows the generic icon.

#include <QImage>
#include <QString>
#include <optional>

#include "platform/desktop_entries.h"

namespace lumeo {

struct ChosenProgram {
    std::optional<DesktopShortcut> shortcut;  // none when the file cannot be a shortcut
    QString problem;                          // then why, in the user's words
    QImage picture;                           // its icon; null when the icon it names is not found
};

// UI thread only (the icon theme).
ChosenProgram ReadChosenProgram(const QString& file);

}  // namespace lumeo
