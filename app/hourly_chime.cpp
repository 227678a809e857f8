#include "app/hourly_chime.h"

#include <QWidget>

#include "app/chime.h"
#include "platform/clock.h"
#include "platform/named_timer.h"
#include "platform/window_place.h"

namespace lumeo {
HourlyChime::HourlyChime(const AppServices& services, QObject* parent)
    : QObject(parent),
      clock_(services.clock),
      mainWindow_(services.mainWindow),
      // The chime aims at the full hour: a coarse timer could fire seconds early.
      zhentime_(CreateNamedTimer(this, QStringLiteral("zhentime"), Qt::PreciseTimer)) {
    connect(zhentime_, &QTimer::timeout, this, &HourlyChime::chimeTick);
    arm();
}

HourlyChime::~HourlyChime() {
    if (chimeWindow_ == nullptr) return;
    disconnect(chimeWindow_, nullptr, this, nullptr);  // no re-arming from a chime that ends
    delete chimeWindow_;
}

void HourlyChime::arm() {
    SetTimerPeriod(*zhentime_, on_ ? ChimeDelayMs(clock_.Now()) : 0);
}

void HourlyChime::setOn(bool on) {
    on_ = on;
    arm();
}

void HourlyChime::chimeTick() {
    SetTimerPeriod(*zhentime_, 0);
    const QRect area = WholeScreenArea();
    const bool mainWindowShown = mainWindow_ != nullptr && mainWindow_->isVisible();
    const QRect place = ChimeWindowRect(area.size(), mainWindowShown, mainWindowShown ? mainWindow_->y() : 0)
                            .translated(area.topLeft());
    chimeWindow_ = new ChimeWindow(SplitDateTime(clock_.Now()).hour, place);
    // Closing the chime arms it for the next hour.
    connect(chimeWindow_, &QObject::destroyed, this, &HourlyChime::arm);
    chimeWindow_->show();
}

}  // namespace lumeo
