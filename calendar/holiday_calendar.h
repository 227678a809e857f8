#pragma once
// The built-in holiday table with a user's overrides laid over it day by day.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holidays.h"

namespace lumeo {

// One user entry: a mark for its day, or none to remove the built-in mark.
struct HolidayOverride {
    std::int32_t date;  // YYYYMMDD
    std::optional<DayKind> kind;
    std::string name;
};

// A marked day as listed for a range.
struct MarkedDay {
    std::int32_t date;  // YYYYMMDD
    DayKind kind;
    std::string name;
};

class HolidayCalendar {
  public:
    HolidayCalendar() = default;
    // Overrides in any order; of two for the same day the later one holds.
    explicit HolidayCalendar(std::vector<HolidayOverride> overrides);

    // The user's entry for the day when there is one, else the built-in mark.
    std::optional<HolidayMark> MarkOf(int year, int month, int day) const;

    // Every marked day from `first` to `last` (YYYYMMDD, both included), in date order.
    std::vector<MarkedDay> MarkedDays(std::int32_t first, std::int32_t last) const;

    const std::vector<HolidayOverride>& Overrides() const { return overrides_; }

  private:
    std::vector<HolidayOverride> overrides_;  // by date, one per day
};

}  // namespace lumeo
