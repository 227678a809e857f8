#include "platform/clock.h"

#include <QDateTime>

#include "platform/date_time_qt.h"

namespace lumeo {

DateTime SystemClock::Now() const {
    return FromQDateTime(QDateTime::currentDateTime());
}

void FixedClock::AdvanceSeconds(int seconds) {
    const DateTimeParts p = SplitDateTime(now_);
    now_ = MakeDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second + seconds);
}

}  // namespace lumeo
