#pragma once
// The hourly chime. It owns `zhentime`, armed when it is made for the next
// full hour; the tick stops it and opens the
// chime window "vomraZhen" for the hour, and closing that window arms it again.
// Switched off, the timer stays stopped (a chime on screen ends as usual).

#include <QObject>
#include <QPointer>

#include "app/chime_window.h"
#include "state/app_services.h"

class QTimer;

namespace lumeo {

class Clock;

class HourlyChime : public QObject {
    Q_OBJECT
  public:
    // The chime window stands just above the services' main window while it is visible.
    explicit HourlyChime(const AppServices& services, QObject* parent = nullptr);
    ~HourlyChime() override;

    void arm();
    void chimeTick();  // zhentime
    void setOn(bool on);
    bool isOn() const { return on_; }

    ChimeWindow* chimeWindow() const { return chimeWindow_; }

  private:
    const Clock& clock_;
    QWidget* mainWindow_;
    QTimer* zhentime_;
    QPointer<ChimeWindow> chimeWindow_;
    bool on_ = true;
};

}  // namespace lumeo
