#pragma once
// Starting the program with the system. On Linux this is the XDG autostart
// entry "<application id>.desktop" in the user's autostart folder, which starts
// the executable with no arguments. The Windows start-up folder rules are kept
// as plain functions for a Windows build.

#include <QString>
#include <string>
#include <string_view>

namespace lumeo {

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when that variable is
// unset or not an absolute path.
QString AutostartFolder();

// The program's own entry in the autostart folder.
QString AutostartEntryFile();

// `path` as one argument of an Exec value: quoted, with the characters that
// desktop entries reserve inside quotes escaped, then escaped as a string value,
// so that a path with blanks, quotes, backslashes or "%" starts that very file.
QString ExecArgument(const QString& path);

// The whole entry that starts `executable` with no arguments. Its TryExec
// names the same file, so that the session skips the entry of a program that
// has been removed.
QString AutostartEntryText(const QString& executable);

// Whether the program's entry is there (a dangling link counts: it is the user's).
bool AutostartEntryExists();

// Writes the entry when there is none, creating the autostart folder when it
// is missing; an existing entry is left as it is. False when the entry could
// not be written.
bool CreateAutostartEntry(const QString& executable);

// Deletes the entry when there is one. False when it is there and could not be deleted.
bool RemoveAutostartEntry();

// The all-users start-up folder of Windows from the value of ALLUSERSPROFILE:
// "<value>\Microsoft\Windows\Start Menu\Programs\Startup" when the value
// contains "ProgramData" (Vista and later), else the older
// "<value>\「开始」菜单\程序\启动".
std::string WindowsStartupFolder(std::string_view allUsersProfile);

// The program's link in that folder: "<folder>\Lumeo.lnk".
std::string WindowsStartupLink(std::string_view allUsersProfile);

}  // namespace lumeo
