#pragma once
// The template from which the objects of an AnimationBox are made: callers keep
// one template per window, copy it, set what differs and add the copy.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>

namespace lumeo {

struct AnimationFrame {
    QPixmap picture;
    int displayMs = 100;  // how long this frame stays before the next one
};

struct AnimationObject {
    QString text;  // "\r\n" and "\n" break lines
    QFont font;
    QColor textColor = Qt::black;
    QPixmap picture;     // shown when there are no frames
    QPoint position;     // top left, in the box
    int lifetimeMs = 0;  // > 0: the box destroys the object after this time
    QList<AnimationFrame> frames;
    bool playOnce = false;  // stop on the last frame instead of starting over
};

}  // namespace lumeo
