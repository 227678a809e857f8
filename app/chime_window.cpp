/*
 * Builds the chime window for one hour: the picture is chosen by the hour, the window is placed at
 * the given rectangle, and a single-shot timer closes it after 15 seconds.
 */
#include "app/chime_window.h"

#include <QTimer>

#include "platform/named_timer.h"
#include "resources/pictures.h"

namespace lumeo {

ChimeWindow::ChimeWindow(int hour, const QRect& geometry)
    : hour_(hour), closeTime_(CreateNamedTimer(this, QStringLiteral("closeTime"))) {
    setObjectName(QStringLiteral("vomraZhen"));
    // The timer's close therefore also deletes the window, so no caller has to keep it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumeo"));
    setGeometry(geometry);
    setPicture(QImage(QString::fromLatin1(pictures::ChimePicture(hour))));
    closeTime_->setSingleShot(true);
    connect(closeTime_, &QTimer::timeout, this, &QWidget::close);
    SetTimerPeriod(*closeTime_, 15000);
}

}  // namespace lumeo
