#include "platform/clock.h"

#include <QDateTime>

namespace lumeo {

DateTime UtcToLocal::At(std::int64_t utcMilliseconds) {
    const std::int64_t utcSeconds = FloorDiv(utcMilliseconds, 1000);
    const std::int64_t minute = FloorDiv(utcSeconds, 60);
    if (minute != minute_) {
        offset_ = offsetAt_(minute * 60);
        minute_ = minute;
    }
    static const DateTime unixEpoch = MakeDateTime(1970, 1, 1);
    return AddSeconds(unixEpoch, utcSeconds + offset_);
}

// Reading the system's zone makes Qt check the zone file on disk; once a
// minute is enough, and a change of the system's zone shows within that minute.
SystemClock::SystemClock()
    : local_([](std::int64_t utcSeconds) { return QDateTime::fromSecsSinceEpoch(utcSeconds).offsetFromUtc(); }) {}

DateTime SystemClock::Now() const {
    const std::lock_guard lock(mutex_);
    return local_.At(QDateTime::currentMSecsSinceEpoch());
}

DateTime SystemClock::NowUtc() const {
    static const DateTime unixEpoch = MakeDateTime(1970, 1, 1);
    return AddSeconds(unixEpoch, FloorDiv(QDateTime::currentMSecsSinceEpoch(), 1000));
}

void FixedClock::AdvanceSeconds(int seconds) {
    const DateTimeParts p = SplitDateTime(now_);
    now_ = MakeDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second + seconds);
}

}  // namespace lumeo
