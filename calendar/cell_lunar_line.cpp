#include "calendar/cell_lunar_line.h"

#include <optional>
#include <vector>

#include "calendar/day_festivals.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"

namespace lumeo {

std::string MajorFestivalOfDay(int year, int month, int day, const TermZone& zone) {
    std::vector<std::string> names = MajorFestivalsOfDay(year, month, day, zone);
    return names.empty() ? std::string() : std::move(names.front());
}

LunarLine CellLunarLine(int year, int month, int day, const TermZone& zone) {
    int lunarMonth = 0, lunarDay = 0;
    bool leap = false;
    if (!SolarToLunar(MakeDateTime(year, month, day), nullptr, &lunarMonth, &lunarDay, &leap)) return {};
    const std::optional<SolarTerm> term = SolarTermOfDay(year, month, day, zone);
    std::string festival = MajorFestivalOfDay(year, month, day, zone);
    if (!festival.empty()) return {std::move(festival), LunarLineKind::Festival};
    if (term) return {SolarTermName(*term), LunarLineKind::Term};
    if (lunarDay == 1) return {LunarMonthName(lunarMonth, leap), LunarLineKind::MonthName};
    return {LunarDayName(lunarDay), LunarLineKind::DayName};
}

}  // namespace lumeo
