#pragma once
// The hourly chime window "vomraZhen": the picture of the hour on a colour-key
// ground, shown for 15 seconds; it deletes itself when it closes.

#include "platform/shaped_window.h"

class QTimer;

namespace lumeo {

class ChimeWindow : public ColourKeyWindow {
    Q_OBJECT
  public:
    ChimeWindow(int hour, const QRect& geometry);

    int hour() const { return hour_; }
    QTimer* closeTimer() const { return closeTime_; }

  private:
    int hour_;
    QTimer* closeTime_;
};

}  // namespace lumeo
