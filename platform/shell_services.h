#pragma once
// Starting addresses, folders and desktop programs. Programs start detached,
// with their arguments as a list (never through a shell); failures are ignored.

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

namespace lumeo {

// The first candidate that `isInstalled` accepts, or an empty text.
QString FirstInstalledProgram(std::span<const char* const> candidates,
                              const std::function<bool(const QString&)>& isInstalled);

// Starts `program` with `arguments`; false when it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments = {});

void OpenAddress(const QString& address);  // in the default browser
void OpenFolder(const QString& path);      // in the file manager
void OpenComputerFolder();                 // the user's home folder
void OpenControlPanel();                   // the desktop's settings program
void OpenCalculator();
void OpenTextEditor();

}  // namespace lumeo
