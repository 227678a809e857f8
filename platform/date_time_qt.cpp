#include "platform/date_time_qt.h"

namespace lumeo {

QDateTime ToQDateTime(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second));
}

DateTime FromQDateTime(const QDateTime& value) {
    const QDate date = value.date();
    const QTime time = value.time();
    return MakeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

}  // namespace lumeo
