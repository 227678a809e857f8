#pragma once
// The term zone of a desktop clock: carries the term table's China Standard
// Time moments to a Qt time zone's civil time (daylight saving included) and
// back. By default the system's zone, read when the object is made.

#include <QTimeZone>

#include "calendar/term_zone.h"

namespace lumeo {

class LocalTermZone final : public TermZone {
  public:
    LocalTermZone() : LocalTermZone(QTimeZone::systemTimeZone()) {}
    explicit LocalTermZone(QTimeZone zone) : zone_(std::move(zone)) {}

    DateTime LocalFromChina(DateTime chinaMoment) const override;
    // A local time that a daylight-saving change skips or repeats is read as Qt
    // reads it for that zone.
    DateTime ChinaFromLocal(DateTime localMoment) const override;

  private:
    QTimeZone zone_;
};

}  // namespace lumeo
