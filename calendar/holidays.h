#pragma once
// Public holidays and make-up working days (放假 / 调休) as fixed each year by
// the State Council's notices: a built-in table of every marked day, and the
// lookup of one day in it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumeo {

enum class DayKind : std::uint8_t {
    Rest,  // 休: a day off
    Work,  // 班: a weekend day that is a working day
};

// "休" or "班".
std::string_view DayKindText(DayKind kind);

// How a marked day looks in the month calendars: its mark's colour as a
// COLORREF (0x00BBGGRR), and the tip line "NAME 假期" or "NAME 调休上班".
inline constexpr std::uint32_t kRestMarkColour = 0x000000FF;  // red
inline constexpr std::uint32_t kWorkMarkColour = 0x00800000;  // dark blue
std::uint32_t HolidayMarkColour(DayKind kind);

// A date as the number YYYYMMDD; these order like the dates they name.
constexpr std::int32_t DateKey(int year, int month, int day) {
    return year * 10000 + month * 100 + day;
}

struct HolidayRow {
    std::int32_t date;  // YYYYMMDD
    DayKind kind;
    std::string_view name;
};

struct HolidayMark {
    DayKind kind;
    std::string_view name;
};

std::string HolidayTipLine(const HolidayMark& mark);

// Every marked day of the built-in table, in date order.
std::span<const HolidayRow> BuiltInHolidays();

// The built-in mark of one day; none for a day the notices do not mark.
std::optional<HolidayMark> HolidayMarkOf(int year, int month, int day);

}  // namespace lumeo
