#pragma once
// How a weather source that keeps failing is retried: the first retry after
// the failure's own period, each further one after twice the one before, at
// most every 30 minutes, and the failure bubble only for the first failure of
// a run; a good run starts over.

#include <cstdint>

namespace lumeo {

inline constexpr std::int64_t kLongestRetryMs = 30 * 60 * 1000;

class WeatherRetry {
  public:
    // Counts a failure whose own retry period is `periodMs` and answers the
    // period until the next run.
    std::int64_t Failed(std::int64_t periodMs);
    void Succeeded() { failuresInARow_ = 0; }

    // The failure just counted is the first since the last good run (or the
    // start): the only one that shows its bubble.
    bool FirstFailure() const { return failuresInARow_ == 1; }
    int failuresInARow() const { return failuresInARow_; }

  private:
    int failuresInARow_ = 0;
};

}  // namespace lumeo
