#pragma once
// The rows the store hands out besides the settings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/reminder.h"
#include "store/icon_list.h"

namespace lumeo {

// One row of desktable with its icon. The icons are kept apart, in the
// settings' icon list (deskpic): one per row, in id order.
struct DeskShortcut {
    std::int32_t id = 0;
    std::string deskname;                           // display name
    std::string filename;                           // target path that is opened
    std::optional<StoredIcon> icon = std::nullopt;  // none: not stored, or not found when it was looked up
};

// What removing a desk shortcut came to: removed, or why not, in words for the log.
struct DeskRemoval {
    std::string failure;  // empty when removed

    explicit operator bool() const { return failure.empty(); }
};

// The one row of weatherplace: where the weather city lies, as the forecast
// source's geocoding found it, so that later runs ask for the forecast only.
struct WeatherPlace {
    std::string city;  // empty = no place kept
    double latitude = 0;
    double longitude = 0;

    bool operator==(const WeatherPlace&) const = default;
};

// One row of bianqiantable. Moments are the decimal number yyyyMMddHHmmss.
struct Note {
    std::int32_t id = 0;  // < 1 means no note
    std::string bqtext;
    std::int64_t bqtime = 0;     // when it was saved
    std::int16_t bqstatus = 0;   // 0 = waiting to be shown, 1 = shown
    std::int64_t bqstatime = 0;  // when it was shown; 0 while unshown
};

// One row of remindtable: the reminder and the day (yyyymmdd) it was last
// shown, 0 for never.
struct StoredReminder {
    Reminder reminder;
    std::int32_t shownDay = 0;
};

}  // namespace lumeo
