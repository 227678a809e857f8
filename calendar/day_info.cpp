#include "calendar/day_info.h"

#include <array>
#include <cstdio>

#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"
#include "calendar/text.h"

namespace lumeo {
namespace {

// clang-format off
constexpr std::array<std::string_view, 20> kOrdinals = {
    "第一天",   "第二天",   "第三天",   "第四天",   "第五天",   "第六天",   "第七天",   "第八天",   "第九天",   "第十天",
    "第十一天", "第十二天", "第十三天", "第十四天", "第十五天", "第十六天", "第十七天", "第十八天", "第十九天", "第二十天",
};
// clang-format on

constexpr std::array<std::string_view, 9> kNines = {
    "初九", "二九", "三九", "四九", "五九", "六九", "七九", "八九", "九九",
};

std::string DateText(DateTime value) {
    const DateTimeParts parts = SplitDateTime(value);
    char text[48];
    std::snprintf(text, sizeof text, "%d年%d月%d日", parts.year, parts.month, parts.day);
    return text;
}

// The numbers of the stem (1-10) and branch (1-12) of the day pillar at a
// moment, from 23:00 the next day's; 0 outside the pillars' range.
int DayStemAt(DateTime moment) {
    const std::optional<FourPillars> pillars = PillarsOf(moment);
    return pillars ? NumberOf(pillars->day.stem()) : 0;
}

int DayBranchAt(DateTime moment) {
    const std::optional<FourPillars> pillars = PillarsOf(moment);
    return pillars ? NumberOf(pillars->day.branch()) : 0;
}

}  // namespace

void DayInfo::SetDate(DateTime moment, const TermZone& zone) {
    date_ = moment;
    zone_ = &zone;
    year_ = SplitDateTime(moment).year;
    autumnBegins_ = SolarTermMoment(year_, SolarTerm::kAutumnBegins, *zone_);
    // A day outside the lunar tables has no lunar year or month.
    const std::optional<LunarDate> lunar = SolarToLunar(moment);
    lunarYear_ = lunar ? lunar->year : 0;
    lunarMonth_ = lunar ? lunar->month : 0;
    ComputeDogDaysStart();
    ComputeLastDogPeriodStart();
    ComputePlumRains();
    ComputeWinterSolstices();
}

void DayInfo::ComputeDogDaysStart() {
    // The third 庚 day counting the 夏至 day itself.
    const DateTime solstice = SolarTermMoment(year_, SolarTerm::kSummerSolstice, *zone_);
    const int stem = DayStemAt(solstice);
    const int offset = stem == 7 ? 20 : stem < 7 ? (7 - stem) + 20 : (10 - stem) + 27;
    dogDaysStart_ = AddDays(solstice, offset);
}

void DayInfo::ComputeLastDogPeriodStart() {
    // The first 庚 day on or after 立秋.
    const int stem = DayStemAt(autumnBegins_);
    const int offset = stem == 7 ? 0 : stem < 7 ? 7 - stem : 17 - stem;
    lastDogPeriodStart_ = AddDays(autumnBegins_, offset);
}

void DayInfo::ComputePlumRains() {
    // 入梅: the first 丙 day on or after 芒种; 出梅: the first 未 day on or after 小暑.
    const DateTime grainInEar = SolarTermMoment(year_, SolarTerm::kGrainInEar, *zone_);
    const int stem = DayStemAt(grainInEar);
    plumRainStart_ = AddDays(grainInEar, stem == 3 ? 0 : stem < 3 ? 3 - stem : (10 - stem) + 3);
    const DateTime slightHeat = SolarTermMoment(year_, SolarTerm::kSlightHeat, *zone_);
    const int branch = DayBranchAt(slightHeat);
    plumRainEnd_ = AddDays(slightHeat, branch == 8 ? 0 : branch < 8 ? 8 - branch : (12 - branch) + 8);
}

void DayInfo::ComputeWinterSolstices() {
    lastWinterSolstice_ = SolarTermMoment(year_ - 1, SolarTerm::kWinterSolstice, *zone_);
    winterSolstice_ = SolarTermMoment(year_, SolarTerm::kWinterSolstice, *zone_);
}

std::string DayInfo::SeasonSummary() const {
    return "今年入伏：" + DateText(dogDaysStart_) + "  入梅：" + DateText(plumRainStart_) + "  出梅：" +
           DateText(plumRainEnd_) + "  进九：" + DateText(winterSolstice_);
}

std::string DayInfo::DayLabel(bool horizontal) const {
    std::string label = DogDaysLabel();
    if (DaysBetween(plumRainStart_, date_) == 0) {
        label += " 入梅";
    } else if (DaysBetween(plumRainEnd_, date_) == 0) {
        label += " 出梅";
    } else if (const std::optional<int> days = DaysIntoNines(); days && *days >= 0 && *days <= 80) {
        label = std::string(kNines[*days / 9]) + std::string(kOrdinals[*days % 9]);
    }
    if (horizontal || label.empty()) return label;
    std::string vertical;
    for (std::size_t i = 0, count = CharCount(label); i < count; ++i) {
        vertical += CharAt(label, i);
        vertical += "\r\n";
    }
    return vertical;
}

std::string DayInfo::DogDaysLabel() const {
    const int v = DaysBetween(dogDaysStart_, date_);
    const int a = DaysBetween(dogDaysStart_, lastDogPeriodStart_);  // 20 or 30 in most years
    if (v < 0 || v >= a + 10) return {};
    std::string_view period;
    int ordinal = 0;
    if (v <= 9) {
        period = "初伏", ordinal = v % 10;
    } else if (a == 20 && v < 20) {
        period = "中伏", ordinal = v % 10;
    } else if (a == 30 && v < 30) {
        period = "中伏", ordinal = (v - 10) % 20;
    } else if (v >= a) {
        period = "末伏", ordinal = v % 10;
    } else {
        return {};  // a span of neither 20 nor 30 days leaves the middle unnamed
    }
    return std::string(period) + std::string(kOrdinals[ordinal]);
}

std::optional<int> DayInfo::DaysIntoNines() const {
    if (lunarYear_ == year_ && lunarMonth_ >= 11) return DaysBetween(winterSolstice_, date_);
    if ((lunarYear_ == year_ && lunarMonth_ < 4) || lunarYear_ < year_) return DaysBetween(lastWinterSolstice_, date_);
    return std::nullopt;
}

}  // namespace lumeo
