#include "calendar/day_festivals.h"

#include <algorithm>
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

bool IsLastDayOfLunarYear(DateTime date) {
    const auto next = SolarToLunar(AddDays(date, 1));
    return next && next->month == 1 && next->day == 1 && !next->leap;
}

std::string Joined(std::string_view first, std::string rest) {
    if (first.empty()) return rest;
    return rest.empty() ? std::string(first) : std::string(first) + " " + rest;
}

}  // namespace

std::vector<std::string> MajorFestivalsOfDay(int year, int month, int day, const TermZone& zone) {
    const DateTime date = MakeDateTime(year, month, day);
    const auto lunar = SolarToLunar(date);
    if (!lunar) return {};
    std::vector<std::string> names;
    const auto add = [&](std::string name) {
        if (!name.empty()) names.push_back(std::move(name));
    };
    if (!lunar->leap) add(LunarMajorFestival(FestivalKey(lunar->month, lunar->day)));
    if (IsLastDayOfLunarYear(date)) add(kNewYearsEve);
    if (SolarTermOfDay(year, month, day, zone) == SolarTerm::kClearBright) add(kQingmingFestival);
    add(GregorianMajorFestival(FestivalKey(month, day)));
    return names;
}

DayFestivals FestivalsOfDay(int year, int month, int day, const TermZone& zone) {
    const std::string gregorianKey = FestivalKey(month, day);
    DayFestivals festivals{GregorianFestivalMajorNamed(gregorianKey), {}, Anniversary(gregorianKey)};
    const DateTime date = MakeDateTime(year, month, day);
    const auto lunar = SolarToLunar(date);
    if (!lunar) return festivals;
    const std::string lunarKey = FestivalKey(lunar->month, lunar->day);
    // A leap month repeats its month's festivals, but not as the major ones.
    festivals.lunar = lunar->leap ? LunarFestival(lunarKey) : LunarFestivalMajorNamed(lunarKey);
    if (IsLastDayOfLunarYear(date)) festivals.lunar = Joined(kNewYearsEve, std::move(festivals.lunar));
    if (SolarTermOfDay(year, month, day, zone) == SolarTerm::kClearBright) {
        festivals.gregorian = Joined(kQingmingFestival, std::move(festivals.gregorian));
    }
    return festivals;
}

std::vector<std::string> FestivalNamesOf(const DayFestivals& festivals) {
    std::vector<std::string> names;
    for (const std::string_view part : {festivals.gregorian, festivals.lunar, festivals.anniversary}) {
        for (std::string& name : ObservanceNames(part)) {
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<std::string> ObservanceNames(std::string_view text) {
    constexpr std::string_view kSeparators[] = {" ", "，"};
    std::vector<std::string> names;
    std::string name;
    const auto close = [&] {
        if (!name.empty()) names.push_back(std::move(name));
        name.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t separator = 0;
        for (const std::string_view each : kSeparators) {
            if (text.substr(i, each.size()) == each) separator = each.size();
        }
        if (separator == 0) {
            name += text[i++];
        } else {
            close();
            i += separator;
        }
    }
    close();
    return names;
}

}  // namespace lumeo
