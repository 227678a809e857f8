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

// The picture of a picture-path icon key at 32x32, read as a user-named file
// (platform/picture_file.h); a null image for a theme name, an empty key, or a
// file that is no picture. Safe off the UI thread.
QImage PictureOfIconFile(const QString& iconKey);

// The picture of an icon key (a theme icon name or a picture path) at 32x32;
// a null image when the key is empty or names nothing that is found. UI
// thread only (the icon theme).
QImage FoundIconPicture(const QString& iconKey);

// The generic program icon at 32x32: shown for an icon not found, and the
// icon of a program chosen by hand, which has none of its own.
QImage GenericIconPicture();

StoredIcon StoredIconOf(const QImage& picture);
QIcon IconOfStored(const StoredIcon& icon);

}  // namespace lumeo
