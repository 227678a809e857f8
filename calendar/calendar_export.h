#pragma once
// What the calendar knows, as iCalendar events for a span of Gregorian years:
// the solar terms (instants), the festivals and day labels the today panel
// shows (the traditional festivals apart from the rest), the days off and the
// make-up working days, the lunar date of every day (whole days) and the
// user's yearly reminders.

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_calendar.h"
#include "calendar/icalendar.h"
#include "calendar/reminder.h"
#include "calendar/term_zone.h"

namespace lumeo {

enum class ExportKind { kTerms, kFestivals, kObservances, kRestDays, kWorkDays, kLunar, kReminders };
inline constexpr std::size_t kExportKindCount = 7;
using ExportKinds = std::bitset<kExportKindCount>;  // indexed by ExportKind

ExportKinds KindsOf(std::initializer_list<ExportKind> kinds);
inline bool Has(const ExportKinds& kinds, ExportKind kind) {
    return kinds.test(static_cast<std::size_t>(kind));
}
// terms, festivals, rest, work: 纪念日与其他 and the lunar dates are many.
ExportKinds DefaultExportKinds();

// The kinds of a comma list of "terms", "festivals", "observances", "rest",
// "work", "lunar", "reminders" ("holidays": rest and work); none for an empty
// list or an unknown word.
std::optional<ExportKinds> ParseExportKinds(std::string_view list);

// The word of a kind in such a list, its title (节气 ...), also its
// CATEGORIES, and its label in the export dialog.
std::string_view ExportKindWord(ExportKind kind);
std::string_view ExportKindTitle(ExportKind kind);
std::string_view ExportKindLabel(ExportKind kind);

struct YearSpan {
    int first = 0;
    int last = 0;
    bool operator==(const YearSpan&) const = default;
};
// The years every chosen kind covers: the term table's for the terms, the
// lunar calendar's for the festivals, lunar dates and reminders, any year for
// the holidays. An empty set covers the terms' years.
YearSpan ExportYearSpan(ExportKinds kinds);

// "Lumeo 农历", and with the kinds named when they are not the default ones.
std::string ExportCalendarName(ExportKinds kinds);

// The domain of event UIDs: the reverse-DNS application id turned around and
// in lower case ("org.example.Lumeo" -> "lumeo.example.org").
std::string UidDomainOf(std::string_view applicationId);

struct ExportRequest {
    YearSpan years;
    ExportKinds kinds;
    const HolidayCalendar* holidays = nullptr;         // the marked days; null: the built-in table
    const TermZone* localZone = nullptr;               // the reader's clock for the terms; null: Beijing's
    const std::vector<Reminder>* reminders = nullptr;  // null: none
};

// The events in date order within each kind, kinds in the order of ExportKind.
// A reminder gives one all-day event per occurrence, titled with its age or
// count where it has a first year, its UID stable for the reminder and year.
// Whole days are read on the calendar's own China Standard Time clock.
std::vector<IcsEvent> ExportEvents(const ExportRequest& request, std::string_view uidDomain);

// Who writes the file: its PRODID and the domain of its UIDs.
struct ExportIdentity {
    std::string prodId;     // "-//Lumeo//lumeo-cal 8.1.0//ZH"
    std::string uidDomain;  // "lumeo.example.org"
};
ExportIdentity ExportIdentityOf(std::string_view version, std::string_view applicationId);

// The whole calendar file.
std::string ExportCalendar(const ExportRequest& request, const ExportIdentity& identity, DateTime stampUtc);

// What an export lacks, said before it is written and after.
// The years of the span that have no holiday data (HolidayCalendar::LacksYear)
// as runs: "2027", "2027-2028, 2030"; empty when none lacks it.
std::string YearsWithoutHolidays(const HolidayCalendar& holidays, YearSpan years);
// The note the export dialog shows when 休 or 班 is chosen for such years:
// "2027年放假安排尚未收录（可在 holidays.txt 中补充）"; empty otherwise.
std::string MissingHolidaysNote(const HolidayCalendar& holidays, YearSpan years, ExportKinds kinds);
// The chosen kinds none of the events belongs to.
ExportKinds KindsWithoutEvents(ExportKinds chosen, std::span<const IcsEvent> events);
// The titles of the kinds, "班、纪念日与其他".
std::string ExportKindTitles(ExportKinds kinds);

// The years a kept calendar file holds in `thisYear`: this one and the next,
// within the lunar calendar's years.
YearSpan KeptCalendarYears(int thisYear);

// Default file name for the years: "Lumeo-农历-2026-2027.ics".
std::string ExportFileName(YearSpan years);

}  // namespace lumeo
