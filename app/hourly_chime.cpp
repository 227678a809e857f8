#include "app/hourly_chime.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/chime.h"
#include "platform/clock.h"
#include "platform/named_timer.h"

namespace lumeo {
namespace {

QRect ScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

HourlyChime::HourlyChime(const Clock& clock, QWidget& mainWindow)
    : QObject(&mainWindow),
      clock_(clock),
      mainWindow_(mainWindow),
      // The chime aims at the full hour: a coarse timer could fire seconds early.
      zhentime_(CreateNamedTimer(&mainWindow, QStringLiteral("zhentime"), Qt::PreciseTimer)) {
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
    const QRect area = ScreenArea();
    const QRect place =
        ChimeWindowRect(area.size(), mainWindow_.isVisible(), mainWindow_.y()).translated(area.topLeft());
    chimeWindow_ = new ChimeWindow(SplitDateTime(clock_.Now()).hour, place);
    // Closing the chime arms it for the next hour.
    connect(chimeWindow_, &QObject::destroyed, this, &HourlyChime::arm);
    chimeWindow_->show();
}

}  // namespace lumeo
