#include "calendar/cell_lunar_line.h"

#include <optional>

#include "calendar/festivals.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

// Two major festivals that no month-day key names: the last day of the lunar
// year (廿九 or 三十) and the day of the 清明 term.
constexpr char kNewYearsEve[] = "除夕";
constexpr char kQingmingFestival[] = "清明节";

struct LunarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool leap = false;
};

std::optional<LunarDate> LunarDateOf(DateTime date) {
    LunarDate lunar;
    if (!SolarToLunar(date, &lunar.year, &lunar.month, &lunar.day, &lunar.leap)) return std::nullopt;
    return lunar;
}

bool IsLastDayOfLunarYear(DateTime date) {
    const auto next = LunarDateOf(AddDays(date, 1));
    return next && next->month == 1 && next->day == 1 && !next->leap;
}

std::string MajorFestival(int year, int month, int day, const LunarDate& lunar, std::optional<SolarTerm> term) {
    if (!lunar.leap) {
        std::string name = LunarMajorFestival(FestivalKey(lunar.month, lunar.day));
        if (!name.empty()) return name;
    }
    if (IsLastDayOfLunarYear(MakeDateTime(year, month, day))) return kNewYearsEve;
    if (term == SolarTerm::kClearBright) return kQingmingFestival;
    return GregorianMajorFestival(FestivalKey(month, day));
}

}  // namespace

std::string MajorFestivalOfDay(int year, int month, int day, const TermZone& zone) {
    const auto lunar = LunarDateOf(MakeDateTime(year, month, day));
    if (!lunar) return {};
    return MajorFestival(year, month, day, *lunar, SolarTermOfDay(year, month, day, zone));
}

LunarLine CellLunarLine(int year, int month, int day, const TermZone& zone) {
    const auto lunar = LunarDateOf(MakeDateTime(year, month, day));
    if (!lunar) return {};
    const std::optional<SolarTerm> term = SolarTermOfDay(year, month, day, zone);
    std::string festival = MajorFestival(year, month, day, *lunar, term);
    if (!festival.empty()) return {std::move(festival), LunarLineKind::Festival};
    if (term) return {SolarTermName(*term), LunarLineKind::Term};
    if (lunar->day == 1) return {LunarMonthName(lunar->month, lunar->leap), LunarLineKind::MonthName};
    return {LunarDayName(lunar->day), LunarLineKind::DayName};
}

}  // namespace lumeo
