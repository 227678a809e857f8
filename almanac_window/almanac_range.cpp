#include "almanac_window/almanac_range.h"

namespace lumeo {

DateTime NearestAlmanacMoment(DateTime moment) {
    const DateTimeParts parts = SplitDateTime(moment);
    if (parts.year < kFirstAlmanacYear) {
        return MakeDateTime(kFirstAlmanacYear, 1, 1, parts.hour, parts.minute, parts.second);
    }
    if (parts.year > kLastAlmanacYear) {
        return MakeDateTime(kLastAlmanacYear, 12, 31, parts.hour, parts.minute, parts.second);
    }
    return moment;
}

}  // namespace lumeo
