#pragma once
// A term zone whose clock stands a fixed number of hours away from China
// Standard Time, for tests of the pure layers (New York in winter is -13).

#include "calendar/term_zone.h"

namespace lumeo {

class FixedOffsetTermZone final : public TermZone {
  public:
    explicit constexpr FixedOffsetTermZone(int hoursFromChina) : seconds_(hoursFromChina * 3600) {}
    DateTime LocalFromChina(DateTime chinaMoment) const override { return AddSeconds(chinaMoment, seconds_); }
    DateTime ChinaFromLocal(DateTime localMoment) const override { return AddSeconds(localMoment, -seconds_); }

  private:
    int seconds_;
};

}  // namespace lumeo
