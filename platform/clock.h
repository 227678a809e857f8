#pragma once
// The one source of "now" for the windows. The program runs on the system
// clock; tests pin a fixed clock and move it by hand.

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>

#include "calendar/date_time.h"

namespace lumeo {

class Clock {
  public:
    virtual ~Clock() = default;
    // Local time, in whole seconds (the fraction of a second is dropped, so a
    // timer armed from this value never fires before the moment it aims at).
    virtual DateTime Now() const = 0;
    // UTC, in whole seconds: for the time of another place.
    virtual DateTime NowUtc() const = 0;
};

// Local time from a UTC reading. The zone's offset is looked up once per UTC
// minute and kept: zones change their offset only at whole minutes, so every
// second stays exact (a daylight-saving change included) while the zone is
// asked once a minute rather than at every reading.
class UtcToLocal {
  public:
    // Seconds east of UTC in force at the instant `utcSeconds` (Unix time).
    using OffsetSource = std::function<int(std::int64_t utcSeconds)>;

    explicit UtcToLocal(OffsetSource offsetAt) : offsetAt_(std::move(offsetAt)) {}

    // The local time, in whole seconds, of `utcMilliseconds` (Unix time).
    DateTime At(std::int64_t utcMilliseconds);

  private:
    OffsetSource offsetAt_;
    std::int64_t minute_ = std::numeric_limits<std::int64_t>::min();  // the UTC minute the offset is for
    int offset_ = 0;
};

class SystemClock final : public Clock {
  public:
    SystemClock();
    // Safe from any thread (the weather worker reads it too).
    DateTime Now() const override;
    DateTime NowUtc() const override;

  private:
    mutable std::mutex mutex_;  // guards the kept offset of local_
    mutable UtcToLocal local_;
};

// A pinned local time, in the zone of China (UTC+8) unless told otherwise.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(DateTime now, int utcOffsetSeconds = 8 * 3600) : now_(now), utcOffset_(utcOffsetSeconds) {}
    DateTime Now() const override { return now_; }
    DateTime NowUtc() const override { return AddSeconds(now_, -utcOffset_); }
    void Set(DateTime now) { now_ = now; }
    void AdvanceSeconds(int seconds);

  private:
    DateTime now_;
    int utcOffset_;  // seconds east of UTC
};

}  // namespace lumeo
