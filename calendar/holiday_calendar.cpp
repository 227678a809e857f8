#include "calendar/holiday_calendar.h"

#include <algorithm>

namespace lumeo {
namespace {

bool EarlierDate(const HolidayOverride& entry, std::int32_t date) {
    return entry.date < date;
}

}  // namespace

HolidayCalendar::HolidayCalendar(std::vector<HolidayOverride> overrides) : overrides_(std::move(overrides)) {
    // Stable, so that among entries for one day the last of the input comes last.
    std::stable_sort(overrides_.begin(), overrides_.end(),
                     [](const HolidayOverride& a, const HolidayOverride& b) { return a.date < b.date; });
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

std::optional<HolidayMark> HolidayCalendar::MarkOf(int year, int month, int day) const {
    const std::int32_t key = DateKey(year, month, day);
    const auto entry = std::lower_bound(overrides_.begin(), overrides_.end(), key, EarlierDate);
    if (entry == overrides_.end() || entry->date != key) return HolidayMarkOf(year, month, day);
    if (!entry->kind) return std::nullopt;
    return HolidayMark{*entry->kind, entry->name};
}

std::vector<MarkedDay> HolidayCalendar::MarkedDays(std::int32_t first, std::int32_t last) const {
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
