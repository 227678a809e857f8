#pragma once
// The term zone of the process's own clock (the TZ variable, else the
// system's zone), read through the C library, so that the tool shows a term's
// instant as its user reads the time without linking a toolkit.

#include "calendar/term_zone.h"

namespace lumeo::cal {

class ProcessTermZone final : public TermZone {
  public:
    DateTime LocalFromChina(DateTime chinaMoment) const override;
    // A local time that a daylight-saving change skips or repeats is read as
    // mktime reads it.
    DateTime ChinaFromLocal(DateTime localMoment) const override;
};

}  // namespace lumeo::cal
