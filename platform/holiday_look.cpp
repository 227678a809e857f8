#include "platform/holiday_look.h"

#include "platform/app_state.h"

namespace lumeo {

ColorRef HolidayMarkColour(DayKind kind) {
    return kind == DayKind::Rest ? kRestMarkColour : kWorkMarkColour;
}

std::string HolidayTipLine(const HolidayMark& mark) {
    return std::string(mark.name) + (mark.kind == DayKind::Rest ? " 假期" : " 调休上班");
}

std::optional<HolidayMark> ShownHolidayMark(const AppState& state, int year, int month, int day) {
    if (!state.showHolidays) return std::nullopt;
    return state.holidays.MarkOf(year, month, day);
}

}  // namespace lumeo
