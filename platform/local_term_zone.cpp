#include "platform/local_term_zone.h"

#include <QDateTime>

namespace lumeo {
namespace {

constexpr int kChinaOffsetSeconds = 8 * 3600;

// The wall-clock reading `value` taken in `zone`.
QDateTime WallClock(DateTime value, const QTimeZone& zone) {
    const DateTimeParts p = SplitDateTime(value);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second), zone);
}

}  // namespace

DateTime LocalTermZone::LocalFromChina(DateTime chinaMoment) const {
    const QDateTime instant = WallClock(chinaMoment, QTimeZone::utc()).addSecs(-kChinaOffsetSeconds);
    return AddSeconds(chinaMoment, zone_.offsetFromUtc(instant) - kChinaOffsetSeconds);
}

DateTime LocalTermZone::ChinaFromLocal(DateTime localMoment) const {
    return AddSeconds(localMoment, kChinaOffsetSeconds - WallClock(localMoment, zone_).offsetFromUtc());
}

}  // namespace lumeo
