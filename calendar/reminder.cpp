/*
 * Places yearly reminders on Gregorian days. IsValidReminderRule gates every rule;
 * ReminderOccurrenceIn then maps one rule year to a day, through the lunar tables or directly, and
 * rejects days outside the reminder years. The listing functions call it year after year, either
 * stopping at the first unknown occurrence or filtering by Gregorian year. DueReminderOccurrence
 * and RemindersOnDay build on those lists, and the word functions name a rule or an occurrence.
 */
#include "calendar/reminder.h"

#include <algorithm>

#include "calendar/date_time.h"
#include "calendar/lunar.h"

namespace lumeo {
namespace {

// The largest firstYear accepted; 0 means no first year is set.
constexpr int kLastFirstYear = 9999;

bool InSpan(const CivilDay& day) {
    return day.year >= kFirstReminderYear && day.year <= kLastReminderYear;
}

std::optional<CivilDay> LunarOccurrence(const ReminderRule& rule, int lunarYear) {
    if (lunarYear < kFirstLunarYear || lunarYear > kLastLunarYear) return std::nullopt;
    const bool leap = rule.leapMonth && LeapMonthOf(lunarYear) == rule.month;
    const int monthDays = LunarMonthDays(lunarYear, rule.month, leap);
    if (monthDays == 0) return std::nullopt;
    // Day 30 in a 29-day month is clamped to 29, so the day check in LunarToSolar passes; only a
    // day past the table's end still yields nullopt.
    return LunarToSolar({lunarYear, rule.month, std::min(rule.day, monthDays), leap});
}

std::optional<CivilDay> GregorianOccurrence(const ReminderRule& rule, int year) {
    const bool shifted = rule.month == 2 && rule.day == 29 && !IsLeapYear(year);
    // No range check here; ReminderOccurrenceIn applies InSpan to the result.
    return CivilDay{year, rule.month, shifted ? 28 : rule.day};
}

}  // namespace

bool LunarMonthHasLeap(int month) {
    for (int year = kFirstReminderYear; year <= kLastReminderYear; ++year)
        if (LeapMonthOf(year) == month) return true;
    return false;
}

bool IsValidReminderRule(const ReminderRule& rule) {
    if (rule.month < 1 || rule.month > 12 || rule.day < 1) return false;
    if (rule.firstYear < 0 || rule.firstYear > kLastFirstYear) return false;
    if (std::ranges::find(kReminderLeads, rule.leadDays) == std::end(kReminderLeads)) return false;
    if (rule.count != ReminderCount::kAge && rule.count != ReminderCount::kYears) return false;
    switch (rule.kind) {
        case ReminderDateKind::kLunar:
            return rule.day <= 30 && (!rule.leapMonth || LunarMonthHasLeap(rule.month));
        case ReminderDateKind::kGregorian:
            return !rule.leapMonth && rule.day <= DaysInMonth(2000, rule.month);  // 2000: February has 29
    }
    // Reached only for a kind outside the enum's two values.
    return false;
}

std::optional<CivilDay> ReminderOccurrenceIn(const ReminderRule& rule, int ruleYear) {
    if (!IsValidReminderRule(rule)) return std::nullopt;
    const std::optional<CivilDay> day =
        rule.kind == ReminderDateKind::kLunar ? LunarOccurrence(rule, ruleYear) : GregorianOccurrence(rule, ruleYear);
    if (!day || !InSpan(*day)) return std::nullopt;
    return day;
}

std::vector<ReminderOccurrence> ReminderOccurrencesFrom(const ReminderRule& rule, CivilDay from, int count) {
    std::vector<ReminderOccurrence> found;
    if (count <= 0 || !IsValidReminderRule(rule) || !InSpan(from)) return found;
    // The rule's year whose occurrence may be the first on or after `from`:
    // a lunar year starts in January or February, so the one before the
    // Gregorian year may still fall in it (腊月 in January).
    int year = from.year;
    if (rule.kind == ReminderDateKind::kLunar) {
        const std::optional<LunarDate> lunar = SolarToLunar(MakeDateTime(from.year, from.month, from.day));
        if (!lunar) return found;
        year = lunar->year;
    }
    // Years only grow, and ReminderOccurrenceIn turns nullopt once a day leaves 1901-2048 or a
    // lunar year passes 2049, so the loop ends.
    for (; static_cast<int>(found.size()) < count; ++year) {
        const std::optional<CivilDay> day = ReminderOccurrenceIn(rule, year);
        if (!day) break;
        // The starting year's occurrence may already lie before `from`; it is skipped and not
        // counted.
        if (*day >= from) found.push_back({year, *day});
    }
    return found;
}

std::vector<ReminderOccurrence> ReminderOccurrencesInYear(const ReminderRule& rule, int year) {
    std::vector<ReminderOccurrence> found;
    // Lunar year N starts in January or February of N, so its last months can fall in N+1; trying
    // years year-1 and year gives 0, 1 or 2 days.
    const int firstRuleYear = rule.kind == ReminderDateKind::kLunar ? year - 1 : year;
    for (int ruleYear = firstRuleYear; ruleYear <= year; ++ruleYear) {
        const std::optional<CivilDay> day = ReminderOccurrenceIn(rule, ruleYear);
        if (day && day->year == year) found.push_back({ruleYear, *day});
    }
    return found;
}

int DaysFromTo(CivilDay from, CivilDay to) {
    return static_cast<int>(DayNumber(to.year, to.month, to.day) - DayNumber(from.year, from.month, from.day));
}

std::optional<ReminderOccurrence> DueReminderOccurrence(const ReminderRule& rule, CivilDay today) {
    const std::vector<ReminderOccurrence> next = ReminderOccurrencesFrom(rule, today, 1);
    // Example: with leadDays 3 the reminder is due from three days before the occurrence through
    // the day itself.
    if (next.empty() || DaysFromTo(today, next.front().day) > rule.leadDays) return std::nullopt;
    return next.front();
}

std::vector<ReminderOnDay> RemindersOnDay(const std::vector<Reminder>& reminders, CivilDay day) {
    std::vector<ReminderOnDay> found;
    // The stored pointers point into `reminders` and stay valid only while that vector is neither
    // changed nor destroyed.
    for (const Reminder& reminder : reminders) {
        for (const ReminderOccurrence& each : ReminderOccurrencesInYear(reminder.rule, day.year))
            if (each.day == day) found.push_back({&reminder, each.ruleYear});
    }
    return found;
}

std::string ReminderDateWords(const ReminderRule& rule) {
    if (rule.kind == ReminderDateKind::kLunar)
        return "农历" + LunarMonthName(rule.month, rule.leapMonth) + LunarDayName(rule.day);
    return "每年 " + std::to_string(rule.month) + "月" + std::to_string(rule.day) + "日";
}

std::string ReminderTitleInYear(const std::string& title, const ReminderRule& rule, int ruleYear) {
    const int years = ruleYear - rule.firstYear;
    // Example: firstYear 1963 and ruleYear 2024 give 61, so the title gains "（61 岁）" or "（第 61
    // 年）"; a ruleYear at or before firstYear keeps the bare title.
    if (rule.firstYear == 0 || years <= 0) return title;
    const std::string number = std::to_string(years);
    return title + "（" + (rule.count == ReminderCount::kAge ? number + " 岁" : "第 " + number + " 年") + "）";
}

}  // namespace lumeo
