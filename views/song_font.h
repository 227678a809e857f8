#pragma once
// The panel's "宋体": SimSun where it is installed, else the nearest Song-style
// (serif) CJK face, else any face that writes Simplified Chinese.

#include <QFont>

namespace lumeo {

QFont SongFont(int pointSize);

}  // namespace lumeo
