#include "weather/weather_retry.h"

#include <algorithm>

namespace lumeo {

std::int64_t WeatherRetry::Failed(std::int64_t periodMs) {
    // Doubling stops at the cap, so the count may grow without the period overflowing.
    std::int64_t period = std::min(std::max<std::int64_t>(periodMs, 1), kLongestRetryMs);
    for (int i = 0; i < failuresInARow_ && period < kLongestRetryMs; ++i)
        period = std::min(period * 2, kLongestRetryMs);
    if (failuresInARow_ < 1'000'000) ++failuresInARow_;
    return period;
}

}  // namespace lumeo
