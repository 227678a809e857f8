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
    const std::optional<LunarDate> lunar = SolarToLunar(MakeDateTime(year, month, day));
    if (!lunar) return {};
    const std::optional<SolarTerm> term = SolarTermOfDay(year, month, day, zone);
    std::string festival = MajorFestivalOfDay(year, month, day, zone);
    if (!festival.empty()) return {std::move(festival), LunarLineKind::Festival};
    if (term) return {SolarTermName(*term), LunarLineKind::Term};
    if (lunar->day == 1) return {LunarMonthName(lunar->month, lunar->leap), LunarLineKind::MonthName};
    return {LunarDayName(lunar->day), LunarLineKind::DayName};
}

}  // namespace lumeo
