#pragma once
// The desktop's launchers: the XDG desktop folder, its "*.desktop" entries as
// shortcuts, and starting what a shortcut points to. Entries are read and
// launched with GIO, never parsed here; nothing goes through a shell.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

namespace lumeo {

// A launcher longer than this is not read.
inline constexpr std::size_t kDesktopEntryLimit = 1024 * 1024;

struct DesktopShortcut {
    QString name;    // the entry's Name, in Chinese (zh_CN) when it has one
    QString target;  // what is opened: the entry file itself
    QString icon;    // the Icon key: a theme icon name or a picture path; may be empty
};

// The user's desktop folder (honours user-dirs.dirs).
QString UserDesktopFolder();

// The "*.desktop" files of `folder`, in the order the file system lists them.
QStringList DesktopEntryFiles(const QString& folder);

bool IsDesktopEntryFile(const QString& path);

// Why an entry gives no shortcut.
enum class EntryProblem {
    None,
    Unreadable,      // no regular file, unreadable, or longer than kDesktopEntryLimit
    NotAnEntry,      // not a key file with a [Desktop Entry] group
    Hidden,          // Hidden=true
    NotLaunchable,   // neither an Application nor a Link with a URL
    ProgramMissing,  // its program (TryExec or Exec) is not installed
};

struct EntryRead {
    std::optional<DesktopShortcut> shortcut;
    EntryProblem problem = EntryProblem::None;
};

// The shortcut of a desktop entry, or the problem that keeps it from being one.
// An entry without a name is named by its file name.
EntryRead ReadDesktopEntry(const QString& entryFile);
std::optional<DesktopShortcut> ShortcutOf(const QString& entryFile);

// Opens a shortcut's target: a desktop entry is launched as the desktop
// launches it, an executable starts with no arguments, any other file opens in
// its default application. Programs start in the home folder unless the entry
// names another (Path=). False when nothing started.
bool OpenShortcutTarget(const QString& target);

// Whether the desktop names an application for folders (a file manager).
bool HasFolderApplication();

}  // namespace lumeo
