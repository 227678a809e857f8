/*
 * Picks the next timer interval; a tick at 300 ms into its second arms 705 ms.
 */
#include "views/tick_alignment.h"

namespace lumeo {

int NextTickIntervalMs(int msIntoSecond) {
    if (msIntoSecond >= kTickMarginMs && msIntoSecond < kTickLateMs) return kSecondMs;
    const int untilNextSecond = kSecondMs - msIntoSecond;  // [1, 1000]
    return untilNextSecond + kTickMarginMs;
}

}  // namespace lumeo
