/*
 * Fills a format string with one Gregorian day's names: %Y year pillar, %S animal, %M and %D lunar
 * month and day, and %y, %m, %d for the Gregorian numbers.
 */
#include <optional>
#include <string>
#include <utility>

#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "calendar/text.h"

namespace lumeo {

std::string FormatLunarDate(int year, int month, int day, std::string_view format) {
    // The end of the day, so that on the day of 立春 the new year is shown.
    const DateTime moment = MakeDateTime(year, month, day, 23, 59, 59);
    // Outside the tables' range either result is nullopt, and its placeholders are replaced by
    // empty text.
    const std::optional<LunarDate> lunar = SolarToLunar(moment);
    const std::optional<FourPillars> pillars = PillarsOf(moment);

    std::string text(format);
    text = ReplaceAll(std::move(text), "%Y", pillars ? pillars->year.name() : std::string{});
    text = ReplaceAll(std::move(text), "%S", pillars ? AnimalName(pillars->year.branch()) : std::string_view{});
    text = ReplaceAll(std::move(text), "%M", lunar ? LunarMonthName(lunar->month, lunar->leap) : std::string{});
    text = ReplaceAll(std::move(text), "%D", lunar ? LunarDayName(lunar->day) : std::string{});
    text = ReplaceAll(std::move(text), "%y", std::to_string(year));
    text = ReplaceAll(std::move(text), "%m", std::to_string(month));
    text = ReplaceAll(std::move(text), "%d", std::to_string(day));
    return text;
}

}  // namespace lumeo
