#pragma once
// The built-in holiday table with a user's overrides laid over it day by day,
// and the weekend days that join a holiday.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/holidays.h"

namespace lumeo {

// The day of a YYYYMMDD key, and the key of a day.
DateTime DateOfKey(std::int32_t date);
std::int32_t KeyOfDate(DateTime date);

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

    // The user's entry for the day when there is one, else the built-in mark,
    // else the holiday the day joins as a weekend day (JoinedWeekendMark).
    std::optional<HolidayMark> MarkOf(int year, int month, int day) const;

    // Every marked day from `first` to `last` (YYYYMMDD, both included), in
    // date order, the joined weekend days among them.
    std::vector<MarkedDay> MarkedDays(std::int32_t first, std::int32_t last) const;

    // A Saturday or Sunday that neither the table nor the user marks belongs to
    // a holiday when it touches one of its days off, directly or over the other
    // unmarked weekend day: people count a weekend joined to a break (与周末连休)
    // as part of it. A Saturday looks to Friday first, a Sunday to Monday.
    std::optional<HolidayMark> JoinedWeekendMark(int year, int month, int day) const;

    // True for a year after the last one the built-in table covers in which the
    // user's file marks no day either: its notice is not in the program yet.
    bool LacksYear(int year) const;

    const std::vector<HolidayOverride>& Overrides() const { return overrides_; }

  private:
    // A day's written state: written by the user or the table (a user's "-"
    // writes "no mark"), and its mark.
    struct Written {
        bool written = false;
        std::optional<HolidayMark> mark;
    };
    Written WrittenOf(std::int32_t date) const;
    std::vector<MarkedDay> WrittenDays(std::int32_t first, std::int32_t last) const;

    std::vector<HolidayOverride> overrides_;  // by date, one per day
};

// The month grid's line for a year that LacksYear: "2027年放假安排尚未收录".
std::string MissingYearLine(int year);
// The day tip's line for a day of such a year: the same, and where to add the days.
std::string MissingYearTipLine(int year);

}  // namespace lumeo
