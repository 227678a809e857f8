// lumeo-cal remind --lunar M-D [--leap] | --solar M-D --from YYYY-MM-DD --count N:
// the next N days on or after the date on which a yearly reminder falls, one
// YYYY-MM-DD a line. Where the list reaches past the lunar tables' span
// (1901-2048) it stops, and standard error says the rest is unknown.

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>

#include "calendar/reminder.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"

namespace lumeo::cal {
namespace {

// The largest --count accepted. SmallNumber allows four digits, so values up to 9999 parse, and
// the check in RunRemind rejects those above this cap.
constexpr int kMostOccurrences = 1000;

// Accepts text of 1 to maxDigits characters that from_chars consumes completely, so "12a" and ""
// give none. Ranges are not checked here; from_chars also takes a leading minus, so "-5" parses to
// -5.
std::optional<int> SmallNumber(std::string_view text, std::size_t maxDigits) {
    int value = 0;
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "M-D": one or two digits each.
bool ReadMonthDay(std::string_view text, ReminderRule* rule) {
    // Splits at the first dash. For "1-2-3" the day text is "2-3", which from_chars stops short
    // of, so it is refused. Whether the month and day are real is left to IsValidReminderRule.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return false;
    const auto month = SmallNumber(text.substr(0, dash), 2);
    const auto day = SmallNumber(text.substr(dash + 1), 2);
    if (!month || !day) return false;
    rule->month = *month;
    rule->day = *day;
    return true;
}

}  // namespace

Outcome RunRemind(Arguments arguments, std::ostream& out) {
    ReminderRule rule;
    std::optional<DateTime> from;
    std::optional<int> count;
    bool dateGiven = false;
    // --leap stands alone; every other option consumes the following argument through ++i.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--leap") {
            // A repeated --leap is refused.
            if (rule.leapMonth) return Outcome::BadArguments;
            rule.leapMonth = true;
            continue;
        }
        if (i + 1 == arguments.size()) return Outcome::BadArguments;
        const std::string_view value = arguments[++i];
        if (option == "--lunar" || option == "--solar") {
            // Only one of --lunar and --solar may appear, and only once.
            if (dateGiven || !ReadMonthDay(value, &rule)) return Outcome::BadArguments;
            rule.kind = option == "--lunar" ? ReminderDateKind::kLunar : ReminderDateKind::kGregorian;
            dateGiven = true;
        } else if (option == "--from" && !from) {
            from = ParseDate(value);
            if (!from) return Outcome::BadArguments;
        } else if (option == "--count" && !count) {
            count = SmallNumber(value, 4);
            if (!count || *count < 1 || *count > kMostOccurrences) return Outcome::BadArguments;
        } else {
            return Outcome::BadArguments;
        }
    }
    // The date, --from and --count are all required, and IsValidReminderRule checks the assembled
    // rule.
    if (!dateGiven || !from || !count || !IsValidReminderRule(rule)) return Outcome::BadArguments;

    const DateTimeParts start = SplitDateTime(*from);
    const auto occurrences = ReminderOccurrencesFrom(rule, {start.year, start.month, start.day}, *count);
    for (const ReminderOccurrence& each : occurrences) {
        char line[16];
        std::snprintf(line, sizeof line, "%04d-%02d-%02d", each.day.year, each.day.month, each.day.day);
        out << line << '\n';
    }
    // A list shorter than asked for means it stopped at the edge of the tables, so the message
    // names that span.
    if (static_cast<int>(occurrences.size()) < *count)
        std::cerr << "lumeo-cal: remind: days outside " << kFirstReminderYear << "-" << kLastReminderYear
                  << " are unknown\n";
    return Outcome::Done;
}

}  // namespace lumeo::cal
