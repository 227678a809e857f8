#pragma once
// Starting addresses, folders and desktop programs. Programs start detached,
// with their arguments as a list (never through a shell). Each opener says
// whether something was started, so that the windows can tell the user when
// nothing was.

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

namespace lumeo {

// What a window says when an opener found no program to start.
inline const QString kNoProgramHint = QStringLiteral("未找到可用的程序");

// How programs are found and started; tests put stand-ins in its place.
struct Desktop {
    std::function<bool(const QString& program)> isInstalled;
    std::function<bool(const QString& program, const QStringList& arguments)> start;
    std::function<bool()> hasFolderApplication;  // a file manager is set for folders
};

// Programs on the search path, started detached in the home folder.
Desktop SystemDesktop();

// The first candidate that `isInstalled` accepts, or an empty text.
QString FirstInstalledProgram(std::span<const char* const> candidates,
                              const std::function<bool(const QString&)>& isInstalled);

// Starts `program` with `arguments` in the home folder; false when it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments = {});

// In the default browser; false, with nothing started, for an address that
// the safe-link rule refuses.
bool OpenAddress(const QString& address, const Desktop& desktop = SystemDesktop());
// In the file manager; false, with nothing started, when the desktop has none.
bool OpenFolder(const QString& path, const Desktop& desktop = SystemDesktop());
bool OpenComputerFolder(const Desktop& desktop = SystemDesktop());  // the user's home folder
// The desktop's settings program, a calculator, a text editor: false when
// none of the usual ones is installed.
bool OpenControlPanel(const Desktop& desktop = SystemDesktop());
bool OpenCalculator(const Desktop& desktop = SystemDesktop());
bool OpenTextEditor(const Desktop& desktop = SystemDesktop());

}  // namespace lumeo
