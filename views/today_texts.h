#pragma once
// The texts, places and colours of the today panel's objects, as plain
// functions of a moment so that tests and the panel share one definition.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/lunar.h"
#include "calendar/term_zone.h"
#include "store/app_settings.h"

namespace lumeo {

// Slots of the panel object table (handles of objects in wnlbox).
enum TodayPanelSlot {
    kWeatherIconSlot = 0,
    kWeatherTextSlot = 1,
    kYearMonthSlot = 2,
    kDayNumberSlot = 3,
    kSolarTermSlot = 4,
    kDayLabelSlot = 5,
    kWeekdaySlot = 6,
    kClockSlot = 7,
    kLunarDateSlot = 8,
    kPillarsSlot = 9,
    kTaiSuiSlot = 10,
    kDayClashSlot = 11,
    kFestivalsSlot = 12,
};
inline constexpr int kTodayPanelSlots = 13;

// Joins the parts of the festival line, when the panel is built and when the
// line is rebuilt at a change of day alike: the line has room for one row only.
inline constexpr std::string_view kFestivalSeparator = "  ";

// Everything the panel's texts are made of, computed once per moment.
struct TodayFacts {
    DateTime now = 0;
    DateTimeParts parts;
    int weekday = 0;                              // 1 = Sunday .. 7 = Saturday
    std::optional<LunarDate> lunar;               // none outside the lunar calendar's range
    const TermZone* zone = &ChinaStandardTime();  // the clock's zone, for the term instants
};

// The facts of `now` on the zone's clock.
TodayFacts TodayFactsOf(DateTime now, const TermZone& zone = ChinaStandardTime());

// The text of one of the panel's own slots (2-12); empty for any other slot.
// Outside the lunar calendar's range only the Gregorian date, the weekday,
// the clock and the Gregorian festivals have a text.
std::string TodaySlotText(int slot, const TodayFacts& facts);

struct PanelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PanelPoint&) const = default;
};

// Where one slot's object stands, its font size (0 = the template's font) and
// where its colour comes from.
struct TodaySlotLayout {
    int slot;
    PanelPoint position;
    int fontPoints;
    std::uint32_t AppSettings::*colourSetting;  // null: fixedColour
    std::uint32_t fixedColour;
    bool weekendRule;  // Saturday and Sunday override the setting
};

// The panel's own objects (slots 2-12) in the order they are created.
inline constexpr std::size_t kTodayPanelOwnSlots = 11;
const std::array<TodaySlotLayout, kTodayPanelOwnSlots>& TodaySlotLayouts();
const TodaySlotLayout* TodaySlotLayoutOf(int slot);

// One-digit days stand further right so that the number stays centred.
PanelPoint DayNumberPosition(int dayOfMonth);

// Where a slot's object stands on the day of `facts` (only the day number moves).
PanelPoint TodaySlotPosition(const TodaySlotLayout& layout, const TodayFacts& facts);

// The weekend rule: blue on Saturdays, dark red on Sundays, `usual` otherwise.
std::uint32_t WeekendColour(int weekday, std::uint32_t usual);

// The colour of a slot's object on a given weekday.
std::uint32_t TodaySlotColour(const TodaySlotLayout& layout, const AppSettings& settings, int weekday);

}  // namespace lumeo
