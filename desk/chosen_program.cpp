#include "desk/chosen_program.h"

#include <QFileInfo>

#include "desk/desk_icons.h"
#include "desk/desk_rules.h"
#include "desk/desk_texts.h"
#include "desk/launcher_icons.h"

namespace lumeo {

ChosenProgram ReadChosenProgram(const QString& file) {
    ChosenProgram chosen;
    if (IsDesktopEntryFile(file)) {
        const EntryRead read = ReadDesktopEntry(file);
        chosen.shortcut = read.shortcut;
        chosen.problem = ProblemText(read.problem);
        if (chosen.shortcut)
            chosen.picture = IconOfLauncher({*chosen.shortcut, PictureOfIconFile(chosen.shortcut->icon)});
        return chosen;
    }
    const QFileInfo info(file);
    if (!info.isFile() || !info.isExecutable()) {
        chosen.problem = kNotALauncher;
        return chosen;
    }
    chosen.shortcut = DesktopShortcut{QString::fromStdString(ProgramDisplayName(file.toStdString())), file, {}};
    chosen.picture = GenericIconPicture();
    return chosen;
}

}  // namespace lumeo
