#pragma once
// Window timers: one QTimer per named job, the name as its object name, and
// the convention that a period of 0 stops the timer.

#include <QTimer>

namespace lumeo {

QTimer* CreateNamedTimer(QObject* owner, const QString& name, Qt::TimerType type = Qt::CoarseTimer);

// Starts (or restarts) the timer with `periodMs`; 0 or less stops it.
void SetTimerPeriod(QTimer& timer, int periodMs);

}  // namespace lumeo
