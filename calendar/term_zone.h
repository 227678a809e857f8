#pragma once
// The term table counts in China Standard Time (UTC+8, no daylight saving).
// A TermZone carries those moments to the local civil clock and back, so that
// a term is one instant wherever the calendar is read: the lunar date and the
// day pillar follow the local date, while a term is compared with the local
// clock at its own instant. The engine takes the zone as an argument; the
// desktop supplies one over the system's time zone.

#include "calendar/date_time.h"

namespace lumeo {

class TermZone {
  public:
    virtual ~TermZone() = default;
    // The local moment of a moment read on the China Standard Time clock.
    virtual DateTime LocalFromChina(DateTime chinaMoment) const = 0;
    // The China Standard Time moment of a local moment.
    virtual DateTime ChinaFromLocal(DateTime localMoment) const = 0;
};

// The zone of a clock that reads China Standard Time: both ways are the identity.
class ChinaStandardTimeZone final : public TermZone {
  public:
    DateTime LocalFromChina(DateTime chinaMoment) const override { return chinaMoment; }
    DateTime ChinaFromLocal(DateTime localMoment) const override { return localMoment; }
};
const TermZone& ChinaStandardTime();

}  // namespace lumeo
