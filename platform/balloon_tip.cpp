#include "platform/balloon_tip.h"

#include <QWidget>

#include "platform/hint_balloon.h"
#include "platform/line_breaks.h"

namespace lumeo {

BalloonTip::BalloonTip(QObject* parent) : QObject(parent) {}

BalloonTip::~BalloonTip() {
    delete hint_;
}

void BalloonTip::attach(QWidget* control, const QString& text) {
    control->setToolTip(QtLineBreaks(text));
}

QString BalloonTip::tipOf(const QWidget* control) {
    return control->toolTip();
}

void BalloonTip::showHint(const QPoint& screenPoint, const QString& text, int displayMs) {
    if (hint_ == nullptr) hint_ = new HintBalloon;
    hint_->showAt(screenPoint, text, displayMs);
}

void BalloonTip::closeHint() {
    if (hint_ != nullptr) hint_->close();
}

}  // namespace lumeo
