#include "calendar/term_zone.h"

namespace lumeo {
namespace {

class ChinaStandardTimeZone final : public TermZone {
  public:
    DateTime LocalFromChina(DateTime chinaMoment) const override { return chinaMoment; }
    DateTime ChinaFromLocal(DateTime localMoment) const override { return localMoment; }
};

const ChinaStandardTimeZone kChinaStandardTime;

}  // namespace

const TermZone& ChinaStandardTime() {
    return kChinaStandardTime;
}

}  // namespace lumeo
