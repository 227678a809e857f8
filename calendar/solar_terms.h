#pragma once
// The 24 solar terms, 1880-2079, from the generated term table. A term is
// named by SolarTerm, numbered as the table counts them: in calendar order
// from January, 1 = 小寒 .. 24 = 冬至. SolarTermDate and SolarTermOnLunarDate
// keep the calendar's published numbering from 立春 (1 = 立春 .. 22 = 冬至,
// 23 = 小寒 and 24 = 大寒 of the same Gregorian year).

#include <optional>
#include <string>

#include "calendar/date_time.h"
#include "calendar/term_zone.h"

namespace lumeo {

inline constexpr int kFirstTermYear = 1880;
inline constexpr int kLastTermYear = 2079;

enum class SolarTerm {
    kMinorCold = 1,   // 小寒
    kMajorCold,       // 大寒
    kSpringBegins,    // 立春
    kRainWater,       // 雨水
    kInsectsWaken,    // 惊蛰
    kSpringEquinox,   // 春分
    kClearBright,     // 清明
    kGrainRain,       // 谷雨
    kSummerBegins,    // 立夏
    kGrainBuds,       // 小满
    kGrainInEar,      // 芒种
    kSummerSolstice,  // 夏至
    kSlightHeat,      // 小暑
    kGreatHeat,       // 大暑
    kAutumnBegins,    // 立秋
    kHeatEnds,        // 处暑
    kWhiteDew,        // 白露
    kAutumnEquinox,   // 秋分
    kColdDew,         // 寒露
    kFrostDescends,   // 霜降
    kWinterBegins,    // 立冬
    kLightSnow,       // 小雪
    kHeavySnow,       // 大雪
    kWinterSolstice,  // 冬至
};
inline constexpr int kSolarTermCount = 24;

// The term's place 1-24 in the table's order.
constexpr int SlotOf(SolarTerm term) {
    return static_cast<int>(term);
}
// The term at slot 1-24.
constexpr SolarTerm SolarTermAtSlot(int slot) {
    return static_cast<SolarTerm>(slot);
}

// The numbering from 立春: 1 立春 .. 22 冬至, 23 小寒, 24 大寒.
constexpr int TermNumberOf(SolarTerm term) {
    const int slot = SlotOf(term);
    return slot <= 2 ? slot + 22 : slot - 2;
}
// The term of number 1-24 from 立春; nothing for any other number.
constexpr std::optional<SolarTerm> SolarTermOfNumber(int number) {
    if (number < 1 || number > kSolarTermCount) return std::nullopt;
    return SolarTermAtSlot(number >= 23 ? number - 22 : number + 2);
}

// The term's moment on the zone's clock (to the second; the table's own
// China Standard Time by default); kNoDate when the year is out of range.
DateTime SolarTermMoment(int year, SolarTerm term, const TermZone& zone = ChinaStandardTime());
// The same by term number from 立春; kNoDate when year or number is out of range.
DateTime SolarTermDate(int year, int number, const TermZone& zone = ChinaStandardTime());
// The term whose moment falls on that day of the zone's calendar; nothing when
// none or out of range.
std::optional<SolarTerm> SolarTermOfDay(int year, int month, int day, const TermZone& zone = ChinaStandardTime());
std::string SolarTermName(SolarTerm term);
// The term in force at that China Standard Time moment of the year: the
// latest term reached by then (a term counts as reached at its own second);
// nothing before 小寒 or when the year is out of range.
std::optional<SolarTerm> SolarTermInForce(int year, int month, int day, int hour, int minute, int second);
// Name of the term on the Gregorian day of a lunar date (that day of the zone's
// calendar); termNo gets 1-24 (from 立春) or 0, and is left alone when the
// lunar date cannot be converted.
std::string SolarTermOnLunarDate(int lunarYear, int lunarMonth, int lunarDay, bool isLeapMonth, int* termNo = nullptr,
                                 const TermZone& zone = ChinaStandardTime());

}  // namespace lumeo
