#include "calendar/solar_terms.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/lunar.h"
#include "calendar/solar_term_table.h"

namespace lumeo {
namespace {

constexpr int kSlots = kSolarTermCount;
static_assert(kSolarTermEntries == (kLastTermYear - kFirstTermYear + 1) * kSlots);

// Names by slot, 1 = 小寒 .. 24 = 冬至.
constexpr std::array<std::string_view, kSlots> kTermNames = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分",  //
    "清明", "谷雨", "立夏", "小满", "芒种", "夏至",  //
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分",  //
    "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",  //
};

constexpr bool InTermRange(int year) {
    return year >= kFirstTermYear && year <= kLastTermYear;
}

// The five bytes (month, day, hour, minute, second) of a year's term by slot.
struct TermEntry {
    const std::uint8_t* bytes;

    int Month() const { return bytes[0]; }
    int Day() const { return bytes[1]; }
    int MonthDay() const { return bytes[0] << 8 | bytes[1]; }
    int TimeOfDay() const { return (bytes[2] * 60 + bytes[3]) * 60 + bytes[4]; }
};

TermEntry EntryOf(int year, int slot) {
    const int entry = kSlots * (year - kFirstTermYear) + slot - 1;  // [0, 4799]
    return {&kSolarTermTable[static_cast<std::size_t>(entry) * kSolarTermEntryBytes]};
}

// The entry's moment in China Standard Time.
DateTime ChinaMomentOf(int year, TermEntry entry) {
    return MakeDateTime(year, entry.Month(), entry.Day(), entry.bytes[2], entry.bytes[3], entry.bytes[4]);
}

static_assert(SolarTermOfNumber(1) == SolarTerm::kSpringBegins && SolarTermOfNumber(22) == SolarTerm::kWinterSolstice &&
              SolarTermOfNumber(23) == SolarTerm::kMinorCold && SolarTermOfNumber(24) == SolarTerm::kMajorCold &&
              !SolarTermOfNumber(0) && !SolarTermOfNumber(25));
static_assert(TermNumberOf(SolarTerm::kSpringBegins) == 1 && TermNumberOf(SolarTerm::kWinterSolstice) == 22 &&
              TermNumberOf(SolarTerm::kMinorCold) == 23 && TermNumberOf(SolarTerm::kMajorCold) == 24);

}  // namespace

DateTime SolarTermMoment(int year, SolarTerm term, const TermZone& zone) {
    const int slot = SlotOf(term);
    if (!InTermRange(year) || slot < 1 || slot > kSlots) return kNoDate;
    return zone.LocalFromChina(ChinaMomentOf(year, EntryOf(year, slot)));
}

DateTime SolarTermDate(int year, int number, const TermZone& zone) {
    const std::optional<SolarTerm> term = SolarTermOfNumber(number);
    return term ? SolarTermMoment(year, *term, zone) : kNoDate;
}

std::optional<SolarTerm> SolarTermOfDay(int year, int month, int day, const TermZone& zone) {
    if (!InTermRange(year)) return std::nullopt;
    // Every civil zone lies within a day of UTC+8, and terms are weeks apart,
    // so only an entry on the day or a neighbouring one can land on it; no term
    // lies near the turn of the year.
    const std::int64_t target = DayNumber(year, month, day);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const TermEntry entry = EntryOf(year, slot);
        const std::int64_t chinaDay = DayNumber(year, entry.Month(), entry.Day());
        if (chinaDay > target + 1) return std::nullopt;
        if (chinaDay < target - 1) continue;
        if (DateOf(zone.LocalFromChina(ChinaMomentOf(year, entry))) == static_cast<DateTime>(target)) {
            return SolarTermAtSlot(slot);
        }
    }
    return std::nullopt;
}

std::string SolarTermName(SolarTerm term) {
    const int slot = SlotOf(term);
    if (slot < 1 || slot > kSlots) return {};
    return std::string(kTermNames[slot - 1]);
}

std::optional<SolarTerm> SolarTermInForce(int year, int month, int day, int hour, int minute, int second) {
    if (!InTermRange(year)) return std::nullopt;
    // Days within a year are strictly increasing by slot, so the latest term
    // day on or before this day is the last entry not after it.
    const int monthDay = month << 8 | day;
    int slot = 0;
    while (slot < kSlots && EntryOf(year, slot + 1).MonthDay() <= monthDay) ++slot;
    if (slot > 0) {
        const TermEntry entry = EntryOf(year, slot);
        if (entry.MonthDay() == monthDay && entry.TimeOfDay() > (hour * 60 + minute) * 60 + second) --slot;
    }
    if (slot == 0) return std::nullopt;
    return SolarTermAtSlot(slot);
}

std::string SolarTermOnLunarDate(int lunarYear, int lunarMonth, int lunarDay, bool isLeapMonth, int* termNo,
                                 const TermZone& zone) {
    const std::optional<CivilDay> day = LunarToSolar({lunarYear, lunarMonth, lunarDay, isLeapMonth});
    if (!day) return {};
    const std::optional<SolarTerm> term = SolarTermOfDay(day->year, day->month, day->day, zone);
    if (termNo) *termNo = term ? TermNumberOf(*term) : 0;
    return term ? SolarTermName(*term) : std::string();
}

}  // namespace lumeo
