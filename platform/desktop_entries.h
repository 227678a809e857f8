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

// The shortcut of a desktop entry; nothing when the entry cannot be read (is
// no regular file, or is longer than kDesktopEntryLimit), is hidden, is
// neither an Application nor a Link, or names a program (TryExec or Exec) that
// is not installed. An entry without a name is named by its file name.
std::optional<DesktopShortcut> ShortcutOf(const QString& entryFile);

// Opens a shortcut's target: a desktop entry is launched as the desktop
// launches it, an executable starts with no arguments in its own folder, any
// other file opens in its default application. False when nothing started.
bool OpenShortcutTarget(const QString& target);

}  // namespace lumeo
