#pragma once
// Shortcut icons: found in the icon theme or read from a picture, drawn at
// 32x32 with alpha, and turned to and from the stored icon list's form.

#include <QIcon>
#include <QImage>
#include <QString>
#include <vector>

#include "store/icon_list.h"

namespace lumeo {

// Names the Adwaita icon theme (which the program's packages install), found
// in the XDG data folders, when the platform names no theme, as a bare X
// session or an offscreen run does.
void UseInstalledIconThemeWhenNoneIsSet();

// The picture of an icon key (a theme icon name or a picture path) at 32x32;
// the generic program icon when the key is empty or names nothing.
QImage ShortcutIconPicture(const QString& iconKey);

StoredIcon StoredIconOf(const QImage& picture);
QIcon IconOfStored(const StoredIcon& icon);

// Appends the icon of a shortcut to `icons`: its index, or -1 when the
// shortcut's target is missing (a program without an icon of its own gets the
// generic icon).
int AddIconFromFile(std::vector<StoredIcon>& icons, const QString& target, const QString& iconKey);

}  // namespace lumeo
