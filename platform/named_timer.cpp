#include "platform/named_timer.h"

namespace lumeo {

QTimer* CreateNamedTimer(QObject* owner, const QString& name, Qt::TimerType type) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setTimerType(type);
    return timer;
}

void SetTimerPeriod(QTimer& timer, int periodMs) {
    if (periodMs <= 0) {
        timer.stop();
        return;
    }
    timer.start(periodMs);
}

}  // namespace lumeo
