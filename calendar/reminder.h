#pragma once
// Reminders of days that come back every year: a birthday on 八月十五 of the
// lunar calendar, a 忌日 on 冬月初六, a wedding anniversary on a Gregorian date.
// Pure rules over the lunar tables: where a reminder falls in a given year,
// its next occurrences, whether it is due, and how it is named in words.
// Occurrences are known only for Gregorian days 1901-01-01 .. 2048-12-31 (the
// lunar tables' span); outside it they are "unknown" and never guessed.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar_range.h"
#include "calendar/civil_day.h"

namespace lumeo {

// Reminders fall on the whole Gregorian years of the calendar.
inline constexpr int kFirstReminderYear = kFirstCalendarYear;
inline constexpr int kLastReminderYear = kLastCalendarYear;

enum class ReminderDateKind { kLunar, kGregorian };

// How the years since the first year are said: "61 岁" or "第 3 年".
enum class ReminderCount { kAge, kYears };

// Days before the occurrence on which the reminder is first shown.
inline constexpr int kReminderLeads[] = {0, 1, 3, 7};

struct ReminderRule {
    ReminderDateKind kind = ReminderDateKind::kLunar;
    int month = 1;           // [1, 12]
    int day = 1;             // lunar [1, 30]; Gregorian [1, days of the month in a leap year]
    bool leapMonth = false;  // lunar only: the date lies in the leap month of that number
    int firstYear = 0;       // 0 none; else the year counted from (lunar year for a lunar date)
    ReminderCount count = ReminderCount::kAge;
    int leadDays = 0;  // one of kReminderLeads

    bool operator==(const ReminderRule&) const = default;
};

struct Reminder {
    std::int64_t id = 0;  // the store's row id; 0 before it is kept
    std::string title;
    ReminderRule rule;
};

// One occurrence: the rule's year (the lunar year for a lunar date) and the
// Gregorian day it falls on.
struct ReminderOccurrence {
    int ruleYear = 0;
    CivilDay day;
    bool operator==(const ReminderOccurrence&) const = default;
};

// True for a lunar month number that has a leap month in some year 1901-2048.
bool LunarMonthHasLeap(int month);

// Month, day, leap flag, first year, count and lead all within their ranges.
bool IsValidReminderRule(const ReminderRule& rule);

// Where the rule falls in `ruleYear` (a lunar year for a lunar date):
// - lunar day 30 in a month of 29 days falls on the month's last day (廿九);
// - a leap-month date falls in the leap month in the years that have it, else
//   in the ordinary month of the same number; an ordinary-month date never
//   moves into the leap month;
// - Gregorian 02-29 falls on 02-28 in common years.
// nullopt for an invalid rule or a day outside 1901-01-01 .. 2048-12-31.
std::optional<CivilDay> ReminderOccurrenceIn(const ReminderRule& rule, int ruleYear);

// The next `count` occurrences on or after `from`, in order. The list stops
// early where the next occurrence is unknown (outside the tables' span).
std::vector<ReminderOccurrence> ReminderOccurrencesFrom(const ReminderRule& rule, CivilDay from, int count);

// The occurrences that fall in the Gregorian year `year`, in order (a lunar
// date may fall twice or not at all in one Gregorian year).
std::vector<ReminderOccurrence> ReminderOccurrencesInYear(const ReminderRule& rule, int year);

// Whole days from `from` to `to` (negative when `to` is earlier).
int DaysFromTo(CivilDay from, CivilDay to);

// The next occurrence on or after `today` when it lies within the rule's lead
// (0 .. leadDays days ahead); nullopt otherwise.
std::optional<ReminderOccurrence> DueReminderOccurrence(const ReminderRule& rule, CivilDay today);

struct ReminderOnDay {
    const Reminder* reminder = nullptr;
    int ruleYear = 0;  // of the occurrence, for the age or count
};

// The reminders that fall on `day`, in their order.
std::vector<ReminderOnDay> RemindersOnDay(const std::vector<Reminder>& reminders, CivilDay day);

// "农历八月十五", "农历闰二月初十", "每年 5月20日".
std::string ReminderDateWords(const ReminderRule& rule);

// The title for an occurrence in `ruleYear`: with the years since the first
// year when one is set and the count is positive, "妈妈生日（61 岁）",
// "结婚纪念日（第 3 年）"; else the title alone.
std::string ReminderTitleInYear(const std::string& title, const ReminderRule& rule, int ruleYear);

}  // namespace lumeo
