/*
 * Converts moments between China Standard Time, a fixed UTC+8 offset, and the process's local
 * clock through the C library. LocalFromChina subtracts eight hours to reach UTC, turns that into
 * an instant with timegm and breaks it down with localtime_r; ChinaFromLocal goes the other way
 * with mktime and gmtime_r, then adds eight hours. If the library fails, each returns its input
 * unchanged. For example, 2024-03-20 11:06:00 China time is 03:06:00 UTC before the local zone is
 * applied.
 */
#include "tools/lumeo_cal/process_term_zone.h"

#include <ctime>

namespace lumeo::cal {
namespace {

constexpr std::int64_t kChinaOffsetSeconds = 8 * 3600;

std::tm BrokenDown(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    std::tm t{};
    t.tm_year = p.year - 1900;
    t.tm_mon = p.month - 1;
    t.tm_mday = p.day;
    t.tm_hour = p.hour;
    t.tm_min = p.minute;
    t.tm_sec = p.second;
    // Minus one lets mktime decide for itself whether daylight saving applies to the broken-down
    // local time.
    t.tm_isdst = -1;
    return t;
}

DateTime FromBrokenDown(const std::tm& t) {
    return MakeDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

}  // namespace

DateTime ProcessTermZone::LocalFromChina(DateTime chinaMoment) const {
    std::tm utc = BrokenDown(AddSeconds(chinaMoment, -kChinaOffsetSeconds));
    const std::time_t instant = timegm(&utc);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return chinaMoment;
    return FromBrokenDown(local);
}

DateTime ProcessTermZone::ChinaFromLocal(DateTime localMoment) const {
    std::tm local = BrokenDown(localMoment);
    const std::time_t instant = mktime(&local);
    std::tm utc{};
    if (instant == static_cast<std::time_t>(-1) || gmtime_r(&instant, &utc) == nullptr) return localMoment;
    return AddSeconds(FromBrokenDown(utc), kChinaOffsetSeconds);
}

}  // namespace lumeo::cal
