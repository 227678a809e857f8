#pragma once
// The in-memory copy of the one settings row of systable, fields in column
// order; store/settings_columns.h ties each column to its field.

#include <cstdint>
#include <string>
#include <vector>

namespace lumeo {

// Colours are COLORREF values, 0x00BBGGRR.
struct AppSettings {
    std::uint32_t ymcolour = 0;         // today panel's year-and-month text
    std::uint32_t daycolour = 0;        // big day number on weekdays
    std::uint32_t weekdaycolour = 0;    // weekday text on weekdays
    std::uint32_t timecolour = 0;       // clock text
    std::uint32_t nlrqcolour = 0;       // lunar date text
    std::uint32_t sizhucolour = 0;      // four-pillars text
    std::uint32_t taisuicolour = 0;     // tai sui text
    std::uint32_t richongcolour = 0;    // day-clash text
    std::uint32_t jiericolour = 0;      // festival text
    std::uint32_t weathercolour = 0;    // weather text
    std::string bqbackdrop;             // picture behind the calendar box; empty = built-in picture
    std::int16_t isstart = 0;           // 1 = start with the system
    std::string weathercity;            // the weather city, up to 30 characters; empty = not chosen
    std::int16_t opcount = 0;           // 1 once the desktop's shortcuts have been scanned
    std::vector<std::uint8_t> deskpic;  // the desk shortcuts' icon list (store/icon_list.h)

    bool operator==(const AppSettings&) const = default;
};

// The settings of a first start.
AppSettings DefaultAppSettings();

}  // namespace lumeo
