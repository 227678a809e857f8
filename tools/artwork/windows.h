#pragma once

// The outlines and backgrounds of the windows.

#include <QImage>
#include <QString>

namespace lumeo::artwork {

QImage MainShape();                              // 400 x 288: title, page frame, tool row
QImage CalendarBackground();                     // 390 x 220: behind the today panel
QImage SettingsShape();                          // 300 x 520
QImage AlmanacShape();                           // 880 x 600
QImage NoteShape();                              // 280 x 400
QImage MessageBackground(const QString& title);  // 320 x 260
QImage AboutBackground(const QString& title);    // 320 x 360: the logo and name above the links

}  // namespace lumeo::artwork
