#include "calendar/day_festivals.h"

#include "calendar/festivals.h"

namespace lumeo {

DayFestivals FestivalsOfDay(int month, int day, int lunarMonth, int lunarDay) {
    const std::string gregorianKey = FestivalKey(month, day);
    return {GregorianFestival(gregorianKey), lunarMonth != 0 ? LunarFestival(FestivalKey(lunarMonth, lunarDay)) : "",
            Anniversary(gregorianKey)};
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
