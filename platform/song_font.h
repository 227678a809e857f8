#pragma once
// The Song ("宋体") faces of the program's text: one list, used by the panels,
// the template text object and the almanac chart.

#include <QFont>
#include <QStringList>

namespace lumeo {

// Song-style faces, most wanted first.
QStringList SongFamilies();

// The panel's "宋体": the first installed face of SongFamilies, else any face
// that writes Simplified Chinese.
QFont SongFont(int pointSize);

}  // namespace lumeo
