/*
 * Turns one moment into the today panel's texts, places and colours, with no state of its own.
 * TodayFactsOf computes the date parts, weekday and lunar date once, and TodaySlotText hands that
 * bundle to a per-slot helper. Most helpers return an empty text when the moment has no lunar
 * date. The constant layout table is checked at compile time to hold slots 2-12 once each.
 * TodaySlotLayoutOf, TodaySlotPosition and TodaySlotColour then read it for placement and colour.
 */
#include "views/today_texts.h"

#include "calendar/day_festivals.h"
#include "calendar/day_info.h"
#include "calendar/festivals.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

// These replace a row's usual colour only where the row's weekend rule is set; the weekday numbers
// follow TodayFacts, with 1 for Sunday and 7 for Saturday.
constexpr std::uint32_t kSaturdayColour = 0x00FF0000;
constexpr std::uint32_t kSundayColour = 0x00000080;
constexpr std::uint32_t kDayLabelColour = 0x00008000;
constexpr std::uint32_t kSolarTermColour = 0x00808080;
constexpr int kSaturday = 7;
constexpr int kSunday = 1;

// The table row of the day number holds the two-digit place, and TodaySlotPosition swaps in the
// one-digit place for days 1-9.
constexpr PanelPoint kOneDigitDayPosition{72, 20};
constexpr PanelPoint kTwoDigitDayPosition{56, 20};

// slot, position, font points (0 = template), colour setting, fixed colour, weekend rule.
constexpr std::array<TodaySlotLayout, kTodayPanelOwnSlots> kTodaySlotLayouts{{
    {kYearMonthSlot, {50, 5}, 12, &AppSettings::ymcolour, 0, false},
    {kDayLabelSlot, {30, 10}, 0, nullptr, kDayLabelColour, false},
    {kDayNumberSlot, kTwoDigitDayPosition, 48, &AppSettings::daycolour, 0, true},  // moves: DayNumberPosition
    {kSolarTermSlot, {120, 50}, 0, nullptr, kSolarTermColour, false},
    {kWeekdaySlot, {64, 80}, 12, &AppSettings::weekdaycolour, 0, true},
    {kClockSlot, {56, 100}, 0, &AppSettings::timecolour, 0, false},
    {kLunarDateSlot, {30, 120}, 0, &AppSettings::nlrqcolour, 0, false},
    {kPillarsSlot, {10, 140}, 0, &AppSettings::sizhucolour, 0, false},
    {kTaiSuiSlot, {10, 160}, 0, &AppSettings::taisuicolour, 0, false},
    {kDayClashSlot, {10, 180}, 0, &AppSettings::richongcolour, 0, false},
    {kFestivalsSlot, {10, 200}, 0, &AppSettings::jiericolour, 0, false},
}};

// Counts the rows of each slot into `seen`, then requires a count of one for slots 2-12 and zero
// for slots 0 and 1; being constexpr, a duplicated or dropped row stops the build through the
// static_assert.
constexpr bool LayoutsCoverOwnSlotsOnce() {
    std::array<int, kTodayPanelSlots> seen{};
    for (const TodaySlotLayout& layout : kTodaySlotLayouts) ++seen[layout.slot];
    for (int slot = 0; slot < kTodayPanelSlots; ++slot) {
        const bool own = slot >= kYearMonthSlot && slot <= kFestivalsSlot;
        if (seen[slot] != (own ? 1 : 0)) return false;
    }
    return true;
}
static_assert(LayoutsCoverOwnSlotsOnce(), "every slot 2-12 has exactly one layout row");

std::string Decimal(int value) {
    return std::to_string(value);
}

// The year as Chinese numerals, the month word (leap mark apart) and the day name.
std::string LunarDateText(const TodayFacts& facts) {
    if (!facts.lunar) return {};
    const LunarDate& lunar = *facts.lunar;
    return ChineseNumerals(Decimal(lunar.year)) + "年" + (lunar.leap ? "闰" : "") + LunarMonthName(lunar.month, false) +
           LunarDayName(lunar.day) + "日";
}

std::string PillarsText(const TodayFacts& facts) {
    // Unlike its neighbours this does not test `facts.lunar`; an empty optional from PillarsOf is
    // what gives the empty text.
    const std::optional<FourPillars> pillars = PillarsOf(facts.now, *facts.zone);
    if (!pillars) return {};
    return pillars->year.name() + "年 " + pillars->month.name() + "月 " + pillars->day.name() + "日 " +
           pillars->hour.name() + "时";
}

std::string TaiSuiLine(const TodayFacts& facts) {
    if (!facts.lunar) return {};
    // The branch comes from the lunar year, so between the Gregorian new year and the lunar one
    // the line still names the previous lunar year's animal.
    const Branch yearBranch = BranchOfYear(facts.lunar->year);
    return "太岁：" + std::string(AnimalName(yearBranch)) + "==>" + TaiSuiText(yearBranch);
}

std::string DayClashLine(DateTime now) {
    const std::optional<FourPillars> pillars = PillarsOf(now);
    if (!pillars) return {};
    return DayClashText(pillars->day.branch()) + "  旬空：" + XunKongText(pillars->day);
}

std::string FestivalLine(const TodayFacts& facts) {
    // Joins only the non-empty parts, in the order Gregorian, lunar, anniversary, with the
    // separator between them and never at either end; for example, lunar and anniversary parts
    // alone give "lunar" + separator + "anniversary", and no parts give an empty line.
    const std::string separator(kFestivalSeparator);
    const DayFestivals festivals = FestivalsOfDay(facts.parts.year, facts.parts.month, facts.parts.day, *facts.zone);
    std::string line;
    for (const std::string& part : {festivals.gregorian, festivals.lunar, festivals.anniversary}) {
        if (part.empty()) continue;
        if (!line.empty()) line += separator;
        line += part;
    }
    return line;
}

std::string DayLabelText(const TodayFacts& facts) {
    if (!facts.lunar) return {};
    DayInfo info;
    info.SetDate(facts.now, *facts.zone);
    return info.DayLabel(false);
}

std::string SolarTermText(const TodayFacts& facts) {
    if (!facts.lunar) return {};
    const LunarDate& lunar = *facts.lunar;
    // The lookup receives the leap flag with the lunar year, month and day, and the zone from the
    // facts.
    return SolarTermOnLunarDate(lunar.year, lunar.month, lunar.day, lunar.leap, nullptr, *facts.zone);
}

}  // namespace

// The facts keep a pointer to `zone`, not a copy, so the zone passed in must outlive the returned
// facts; computing everything here lets all slot texts of one refresh agree on one moment.
TodayFacts TodayFactsOf(DateTime now, const TermZone& zone) {
    TodayFacts facts;
    facts.now = now;
    facts.zone = &zone;
    facts.parts = SplitDateTime(now);
    facts.weekday = WeekdayOf(now);
    facts.lunar = SolarToLunar(now);
    return facts;
}

// Numbers are written without zero padding, so 9:05:07 gives "9时5分7秒" and the fifth day gives "5".
std::string TodaySlotText(int slot, const TodayFacts& facts) {
    const DateTimeParts& p = facts.parts;
    switch (slot) {
        case kYearMonthSlot:
            return Decimal(p.year) + "年" + Decimal(p.month) + "月";
        case kDayLabelSlot:
            return DayLabelText(facts);
        case kDayNumberSlot:
            return Decimal(p.day);
        case kSolarTermSlot:
            return SolarTermText(facts);
        case kWeekdaySlot:
            return WeekdayName(facts.weekday);
        case kClockSlot:
            return Decimal(p.hour) + "时" + Decimal(p.minute) + "分" + Decimal(p.second) + "秒";
        case kLunarDateSlot:
            return LunarDateText(facts);
        case kPillarsSlot:
            return PillarsText(facts);
        case kTaiSuiSlot:
            return TaiSuiLine(facts);
        case kDayClashSlot:
            return DayClashLine(facts.now);
        case kFestivalsSlot:
            return FestivalLine(facts);
        // Slots 0 and 1, and any number outside the table, get an empty text.
        default:
            return {};
    }
}

const std::array<TodaySlotLayout, kTodayPanelOwnSlots>& TodaySlotLayouts() {
    return kTodaySlotLayouts;
}

// A linear search over the eleven rows; null for any slot without a row, including 0 and 1.
const TodaySlotLayout* TodaySlotLayoutOf(int slot) {
    for (const TodaySlotLayout& layout : kTodaySlotLayouts) {
        if (layout.slot == slot) return &layout;
    }
    return nullptr;
}

// Day 9 gives the one-digit place (72, 20); day 10 gives (56, 20).
PanelPoint DayNumberPosition(int dayOfMonth) {
    return dayOfMonth < 10 ? kOneDigitDayPosition : kTwoDigitDayPosition;
}

PanelPoint TodaySlotPosition(const TodaySlotLayout& layout, const TodayFacts& facts) {
    return layout.slot == kDayNumberSlot ? DayNumberPosition(facts.parts.day) : layout.position;
}

std::uint32_t WeekendColour(int weekday, std::uint32_t usual) {
    if (weekday == kSaturday) return kSaturdayColour;
    if (weekday == kSunday) return kSundayColour;
    return usual;
}

std::uint32_t TodaySlotColour(const TodaySlotLayout& layout, const AppSettings& settings, int weekday) {
    // A row names either a settings member through the member pointer or a fixed colour; for
    // example, the weekday row on weekday 7 gets the Saturday colour whatever its setting holds.
    const std::uint32_t usual = layout.colourSetting != nullptr ? settings.*layout.colourSetting : layout.fixedColour;
    return layout.weekendRule ? WeekendColour(weekday, usual) : usual;
}

}  // namespace lumeo
