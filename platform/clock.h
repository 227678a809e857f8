#pragma once
// The one source of "now" for the windows. The program runs on the system
// clock; tests pin a fixed clock and move it by hand.

#include "calendar/date_time.h"

namespace lumeo {

class Clock {
  public:
    virtual ~Clock() = default;
    // Local time, in whole seconds (the fraction of a second is dropped, so a
    // timer armed from this value never fires before the moment it aims at).
    virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void AdvanceSeconds(int seconds);

  private:
    DateTime now_;
};

}  // namespace lumeo
