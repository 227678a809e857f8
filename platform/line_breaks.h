#pragma once
// The program's texts break lines with "\r\n" (the engine, the reminders and
// the weather pages write them so); Qt's drawing and tool tips break at "\n".

#include <QString>

namespace lumeo {

// `text` with every "\r\n" made a "\n", ready to be drawn or shown as a tip.
QString QtLineBreaks(QString text);

}  // namespace lumeo
