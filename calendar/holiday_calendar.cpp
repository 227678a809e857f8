/*
 * Lays a user's per-day overrides over the built-in holiday table and finds the weekend days that
 * join a break. The constructor leaves one date-sorted override per day; WrittenOf answers one day
 * from it or from HolidayMarkOf, and MarkOf and JoinedWeekendMark build on that. WrittenDays
 * merges both date-ordered lists over a range, which MarkedDays widens by kWeekendReach so that
 * joined weekend days at its edges are found.
 */
#include "calendar/holiday_calendar.h"

#include <algorithm>

#include "calendar/date_time.h"

namespace lumeo {
namespace {

bool EarlierDate(const HolidayOverride& entry, std::int32_t date) {
    return entry.date < date;
}

bool IsWeekend(DateTime date) {
    const int weekday = WeekdayOf(date);  // [1, 7], 1 = Sunday
    return weekday == 1 || weekday == 7;
}

// A weekend day can join a day off at most two days away (over its partner).
constexpr int kWeekendReach = 2;

}  // namespace

// Splits the key by division: 20250305 gives 2025, 3, 5.
DateTime DateOfKey(std::int32_t date) {
    return MakeDateTime(date / 10000, date / 100 % 100, date % 100);
}

std::int32_t KeyOfDate(DateTime date) {
    const DateTimeParts parts = SplitDateTime(date);
    return DateKey(parts.year, parts.month, parts.day);
}

HolidayCalendar::HolidayCalendar(std::vector<HolidayOverride> overrides) : overrides_(std::move(overrides)) {
    // Stable, so that among entries for one day the last of the input comes last.
    std::stable_sort(overrides_.begin(), overrides_.end(),
                     [](const HolidayOverride& a, const HolidayOverride& b) { return a.date < b.date; });
    // Keeps only the last entry of each day, so input [0501 休, 0501 -] leaves the "-"; the binary
    // searches and the merge in WrittenDays need one entry per day.
    std::vector<HolidayOverride> lastPerDay;
    lastPerDay.reserve(overrides_.size());
    for (HolidayOverride& entry : overrides_) {
        if (!lastPerDay.empty() && lastPerDay.back().date == entry.date) {
            lastPerDay.back() = std::move(entry);
        } else {
            lastPerDay.push_back(std::move(entry));
        }
    }
    overrides_ = std::move(lastPerDay);
}

HolidayCalendar::Written HolidayCalendar::WrittenOf(std::int32_t date) const {
    const auto entry = std::lower_bound(overrides_.begin(), overrides_.end(), date, EarlierDate);
    if (entry != overrides_.end() && entry->date == date) {
        // A kind-less entry is the user's "-": the day is written with no mark, which hides both
        // the built-in row and the weekend rule.
        if (!entry->kind) return {true, std::nullopt};
        return {true, HolidayMark{*entry->kind, entry->name}};
    }
    const auto mark = HolidayMarkOf(date / 10000, date / 100 % 100, date % 100);
    return {mark.has_value(), mark};
}

std::optional<HolidayMark> HolidayCalendar::MarkOf(int year, int month, int day) const {
    const Written written = WrittenOf(DateKey(year, month, day));
    // A written "no mark" still ends the lookup; only unwritten days reach the weekend rule.
    if (written.written) return written.mark;
    return JoinedWeekendMark(year, month, day);
}

std::optional<HolidayMark> HolidayCalendar::JoinedWeekendMark(int year, int month, int day) const {
    const DateTime date = MakeDateTime(year, month, day);
    if (!IsWeekend(date) || WrittenOf(DateKey(year, month, day)).written) return std::nullopt;
    const bool saturday = WeekdayOf(date) == 7;
    // Saturday tries Friday's side first, Sunday tries Monday's. E.g. an unwritten Sunday before
    // an unwritten Monday: the first walk stops at Monday, the second passes the unwritten
    // Saturday and returns Friday's mark if Friday is a written 休.
    for (const int step : {saturday ? -1 : 1, saturday ? 1 : -1}) {
        // Over unwritten weekend days to the first written day or working day.
        for (DateTime next = AddDays(date, step);; next = AddDays(next, step)) {
            const Written written = WrittenOf(KeyOfDate(next));
            if (written.written) {
                // A written 班 day or a written "no mark" day ends this direction without a result.
                if (written.mark && written.mark->kind == DayKind::Rest) return written.mark;
                break;
            }
            // An unwritten weekday is a working day; with at most one other weekend day beyond the
            // start, each walk takes at most two steps.
            if (!IsWeekend(next)) break;
        }
    }
    return std::nullopt;
}

bool HolidayCalendar::LacksYear(int year) const {
    const auto rows = BuiltInHolidays();
    // Years up to the last row's year are never reported, since the rows are in date order.
    if (rows.empty() || year <= rows.back().date / 10000) return false;
    const auto entry = std::lower_bound(overrides_.begin(), overrides_.end(), DateKey(year, 1, 1), EarlierDate);
    // Any user entry in the year, a "-" included, counts as covering it.
    return entry == overrides_.end() || entry->date > DateKey(year, 12, 31);
}

std::vector<MarkedDay> HolidayCalendar::MarkedDays(std::int32_t first, std::int32_t last) const {
    // The written days a little past both ends, for the weekend days they join.
    std::vector<MarkedDay> days = WrittenDays(KeyOfDate(AddDays(DateOfKey(first), -kWeekendReach)),
                                              KeyOfDate(AddDays(DateOfKey(last), kWeekendReach)));
    std::vector<MarkedDay> joined;
    for (const MarkedDay& written : days) {
        if (written.kind != DayKind::Rest) continue;
        // A weekend day near two 休 days is added twice; the unique step below drops the repeat.
        for (int offset = -kWeekendReach; offset <= kWeekendReach; ++offset) {
            const std::int32_t date = KeyOfDate(AddDays(DateOfKey(written.date), offset));
            const auto mark = JoinedWeekendMark(date / 10000, date / 100 % 100, date % 100);
            // The name is copied because the mark's view can point into overrides_.
            if (mark) joined.push_back({date, mark->kind, std::string(mark->name)});
        }
    }
    days.insert(days.end(), joined.begin(), joined.end());
    // Trimmed only now, after the widened range has supplied the 休 days just outside it.
    std::erase_if(days, [&](const MarkedDay& day) { return day.date < first || day.date > last; });
    std::stable_sort(days.begin(), days.end(), [](const MarkedDay& a, const MarkedDay& b) { return a.date < b.date; });
    days.erase(
        std::unique(days.begin(), days.end(), [](const MarkedDay& a, const MarkedDay& b) { return a.date == b.date; }),
        days.end());
    return days;
}

std::string MissingYearLine(int year) {
    return std::to_string(year) + "年放假安排尚未收录";
}

std::string MissingYearTipLine(int year) {
    return MissingYearLine(year) + "（可在 holidays.txt 中补充）";
}

std::vector<MarkedDay> HolidayCalendar::WrittenDays(std::int32_t first, std::int32_t last) const {
    std::vector<MarkedDay> days;
    const auto rows = BuiltInHolidays();
    auto row = std::lower_bound(rows.begin(), rows.end(), first,
                                [](const HolidayRow& each, std::int32_t date) { return each.date < date; });
    auto entry = std::lower_bound(overrides_.begin(), overrides_.end(), first, EarlierDate);
    // Walk both date-ordered lists together; on a shared day the user's entry holds.
    while (true) {
        const bool rowLeft = row != rows.end() && row->date <= last;
        const bool entryLeft = entry != overrides_.end() && entry->date <= last;
        if (!rowLeft && !entryLeft) break;
        // On a shared day the entry wins and the row is skipped; a kind-less entry then adds
        // nothing, which removes that row.
        if (entryLeft && (!rowLeft || entry->date <= row->date)) {
            if (rowLeft && row->date == entry->date) ++row;
            if (entry->kind) days.push_back({entry->date, *entry->kind, entry->name});
            ++entry;
        } else {
            days.push_back({row->date, row->kind, std::string(row->name)});
            ++row;
        }
    }
    return days;
}

}  // namespace lumeo
