#include "calendar/term_zone.h"

namespace lumeo {
namespace {

const ChinaStandardTimeZone kChinaStandardTime;

}  // namespace

const TermZone& ChinaStandardTime() {
    return kChinaStandardTime;
}

}  // namespace lumeo
