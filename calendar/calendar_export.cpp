/*
 * Turns the calendar's data into an iCalendar export. Kinds of events are chosen through a bitset
 * indexed by ExportKind. The kKinds table, one row per kind in enum order, gives each kind its
 * list word, titles, UID prefix, the years its tables cover and whether it is on by default.
 * ExportEvents clamps each chosen kind to the years of its table and appends events in a fixed
 * order: terms, traditional festivals, observances, rest days, work days, lunar dates, reminders.
 * ExportCalendar hands those events to WriteIcsCalendar, while the other public functions parse
 * kind lists, build names and notes, and derive the UID domain.
 */
#include "calendar/calendar_export.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "calendar/day_festivals.h"
#include "calendar/day_info.h"
#include "calendar/festivals.h"
#include "calendar/lunar.h"
#include "calendar/lunar_day_title.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

// One row describes one ExportKind. years bounds the years its lookups may run over, and onAtFirst
// puts the kind in DefaultExportKinds.
struct KindRow {
    ExportKind kind;
    std::string_view word;   // in --only lists
    std::string_view title;  // in the calendar's name and CATEGORIES
    std::string_view label;  // beside its box in the export dialog
    std::string_view uid;    // first part of the UID: the same for a name that changes kind
    YearSpan years;
    bool onAtFirst;
};

// The lunar tables reach the calendar's days 1901-02-19 .. 2048-12-31.
constexpr YearSpan kLunarYears{kFirstCalendarYear, kLastCalendarYear};
// Terms are limited only by the term table, so their span can differ from the lunar one.
constexpr YearSpan kTermYears{kFirstTermYear, kLastTermYear};
// Rest and work days have no table bound here. A span this wide leaves any other kind's years
// unchanged when spans are intersected.
constexpr YearSpan kAnyYear{1, 9999};

// Rows must stay in ExportKind order because RowOf indexes this array by the enum's value.
// Festivals and observances share the "festival" UID prefix, and rest and work share "holiday".
constexpr std::array<KindRow, kExportKindCount> kKinds{{
    {ExportKind::kTerms, "terms", "节气", "节气", "term", kTermYears, true},
    {ExportKind::kFestivals, "festivals", "传统节日", "传统节日", "festival", kLunarYears, true},
    {ExportKind::kObservances, "observances", "纪念日与其他", "纪念日与其他", "festival", kLunarYears, false},
    {ExportKind::kRestDays, "rest", "休", "休（放假）", "holiday", kAnyYear, true},
    {ExportKind::kWorkDays, "work", "班", "班（调休上班）", "holiday", kAnyYear, true},
    {ExportKind::kLunar, "lunar", "农历日期", "农历日期", "lunar", kLunarYears, false},
    {ExportKind::kReminders, "reminders", "提醒", "提醒", "reminder", kLunarYears, false},
}};

// "holidays" in a list, from when 休 and 班 were one kind, names both.
constexpr std::string_view kHolidaysWord = "holidays";

// The traditional festivals besides the month grid's major ones, where the
// lunar table names them.
constexpr std::array<std::string_view, 4> kOtherTraditionalFestivals = {"寒食节", "上巳节", "中元节", "下元节"};

// Compile-time proof that row i holds kind i. A swapped row would otherwise hand a kind another
// kind's words and years.
constexpr bool KindsInOrder() {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    }
    return true;
}
static_assert(KindsInOrder(), "one row per kind, in the order of ExportKind");

constexpr std::string_view kCalendarName = "Lumeo 农历";
constexpr std::int64_t kChinaUtcOffsetSeconds = 8 * 3600;  // the term table's clock is UTC+8

// No bounds check, so kind must be one of the kExportKindCount enumerators.
const KindRow& RowOf(ExportKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

// Builds "<prefix>-<IcsDate of day>[-name]@domain". For a festival named 中元节 this gives
// "festival-<date>-中元节@domain". With an empty name the part is left out, which gives one UID per
// day for each prefix.
std::string Uid(ExportKind kind, DateTime day, std::string_view name, std::string_view domain) {
    std::string uid(RowOf(kind).uid);
    uid += '-';
    uid += IcsDate(day);
    if (!name.empty()) uid.append("-").append(name);
    return uid.append("@").append(domain);
}

// An all-day event on day whose category is the kind's title. The description is left at its
// default.
IcsEvent DayEvent(ExportKind kind, DateTime day, std::string summary, std::string_view uidName,
                  std::string_view domain) {
    IcsEvent event;
    event.uid = Uid(kind, day, uidName, domain);
    event.summary = std::move(summary);
    event.category = RowOf(kind).title;
    event.allDay = true;
    event.start = day;
    return event;
}

// Formats " YYYY-MM-DD hh:mm:ss" after the label, with a leading space. The 64-byte buffer holds
// that width for four-digit years.
std::string ClockText(std::string_view clock, DateTime moment) {
    const DateTimeParts t = SplitDateTime(moment);
    char text[64];
    std::snprintf(text, sizeof text, " %04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return std::string(clock) + text;
}

// The term's instant on Beijing's clock, and on the reader's when it reads otherwise.
std::string TermTimeText(DateTime beijing, const TermZone& localZone) {
    std::string text = ClockText("北京时间", beijing);
    // When the reader's zone is China time the converted moment equals the Beijing one, and only
    // one line is written.
    const DateTime local = localZone.LocalFromChina(beijing);
    if (local != beijing) text += "\n" + ClockText("本地时间", local);
    return text;
}

// For each year, walks every slot from 1 to kSolarTermCount. The UID is keyed by the term's moment
// with no name. The event is not all-day: its start is the Beijing instant moved to UTC, so 09:30
// Beijing becomes 01:30 UTC.
void AddTerms(YearSpan years, const TermZone& localZone, std::string_view domain, std::vector<IcsEvent>& events) {
    for (int year = years.first; year <= years.last; ++year) {
        for (int slot = 1; slot <= kSolarTermCount; ++slot) {
            const SolarTerm term = SolarTermAtSlot(slot);
            const DateTime beijing = SolarTermMoment(year, term);
            IcsEvent event;
            event.uid = Uid(ExportKind::kTerms, beijing, {}, domain);
            event.summary = SolarTermName(term);
            event.description = TermTimeText(beijing, localZone);
            event.category = RowOf(ExportKind::kTerms).title;
            event.start = AddSeconds(beijing, -kChinaUtcOffsetSeconds);
            events.push_back(std::move(event));
        }
    }
}

// The names the today panel shows on the day, split in two: the traditional
// festivals (the month grid's major ones and a few more), then the rest with
// the day label's (三伏, 入梅, 数九 ...), each name once.
struct FestivalSplit {
    // Names that go to the 传统节日 kind.
    std::vector<std::string> traditional;
    // Names that go to the 纪念日与其他 kind.
    std::vector<std::string> others;
};

// Starts from the major festivals of the day, then sorts each further festival name. A name counts
// as traditional only when the lunar date exists and is not a leap month, the lunar table has a
// festival on that month-day, and the name is one of the four listed. The day label's observances
// are added only when the day has a lunar date.
FestivalSplit SplitFestivals(DateTime day) {
    const DateTimeParts parts = SplitDateTime(day);
    FestivalSplit split;
    split.traditional = MajorFestivalsOfDay(parts.year, parts.month, parts.day);
    // Searches both lists, so a name already placed anywhere on the day is skipped, and no name
    // appears twice across the two kinds.
    const auto listed = [&](const std::string& name) {
        return std::find(split.traditional.begin(), split.traditional.end(), name) != split.traditional.end() ||
               std::find(split.others.begin(), split.others.end(), name) != split.others.end();
    };
    const std::optional<LunarDate> lunar = SolarToLunar(day);
    for (std::string& name : FestivalNamesOf(FestivalsOfDay(parts.year, parts.month, parts.day))) {
        if (listed(name)) continue;
        const bool traditional =
            lunar && !lunar->leap && !LunarFestival(FestivalKey(lunar->month, lunar->day)).empty() &&
            std::find(kOtherTraditionalFestivals.begin(), kOtherTraditionalFestivals.end(), name) !=
                kOtherTraditionalFestivals.end();
        (traditional ? split.traditional : split.others).push_back(std::move(name));
    }
    if (lunar) {
        DayInfo info;
        info.SetDate(MakeDateTime(parts.year, parts.month, parts.day, 12, 0, 0));
        for (std::string& name : ObservanceNames(info.DayLabel(true))) {
            if (!listed(name)) split.others.push_back(std::move(name));
        }
    }
    return split;
}

// Builds both lists for every day in the span and only then moves in the chosen ones. As a result,
// all traditional events come before all observances instead of mixing by date.
void AddFestivals(YearSpan years, ExportKinds kinds, std::string_view domain, std::vector<IcsEvent>& events) {
    std::vector<IcsEvent> traditional, others;
    const DateTime last = MakeDateTime(years.last, 12, 31);
    for (DateTime day = MakeDateTime(years.first, 1, 1); day <= last; day = AddDays(day, 1)) {
        const FestivalSplit split = SplitFestivals(day);
        for (const std::string& name : split.traditional) {
            traditional.push_back(DayEvent(ExportKind::kFestivals, day, name, name, domain));
        }
        for (const std::string& name : split.others) {
            others.push_back(DayEvent(ExportKind::kObservances, day, name, name, domain));
        }
    }
    if (Has(kinds, ExportKind::kFestivals))
        std::move(traditional.begin(), traditional.end(), std::back_inserter(events));
    if (Has(kinds, ExportKind::kObservances)) std::move(others.begin(), others.end(), std::back_inserter(events));
}

// Two entries belong to one break only when both are rest days, carry the same name and fall on
// consecutive dates. A work day or a change of name ends the run.
bool FollowsInOneHoliday(const MarkedDay& earlier, const MarkedDay& later) {
    const DateTime next = AddDays(DateOfKey(earlier.date), 1);
    return DateOfKey(later.date) == next && later.kind == DayKind::Rest && earlier.kind == DayKind::Rest &&
           later.name == earlier.name;
}

// The days off as "春节 假期 第1天/共9天", counted over the whole break even
// where it crosses the years' ends, and the working days as "春节 调休上班".
void AddMarkedDays(YearSpan years, ExportKinds kinds, const HolidayCalendar& holidays, std::string_view domain,
                   std::vector<IcsEvent>& events) {
    constexpr int kLongestBreak = 31;  // days a break may reach past the years' ends, for its count
    const std::int32_t first = DateKey(years.first, 1, 1), last = DateKey(years.last, 12, 31);
    // Reads the holidays 31 days past each end of the span. A break that crosses an end is then
    // counted over its full length even though its outside days are skipped below.
    const std::vector<MarkedDay> marked = holidays.MarkedDays(KeyOfDate(AddDays(DateOfKey(first), -kLongestBreak)),
                                                              KeyOfDate(AddDays(DateOfKey(last), kLongestBreak)));
    std::vector<IcsEvent> rest, work;
    // Runs are found between neighbouring entries in the order MarkedDays returns them. i jumps to
    // end, so each entry is visited once, and a work day or a lone rest day forms a run of one.
    for (std::size_t i = 0; i < marked.size();) {
        std::size_t end = i + 1;  // one past the break that starts at i
        while (end < marked.size() && FollowsInOneHoliday(marked[end - 1], marked[end])) ++end;
        for (std::size_t k = i; k < end; ++k) {
            const MarkedDay& day = marked[k];
            // Days outside the span still count toward a break's position and length. A five-day
            // break from Dec 30 to Jan 3, exported for the later year only, gives its Jan 1 as
            // 第3天/共5天.
            if (day.date < first || day.date > last) continue;
            std::string summary = HolidayTipLine({day.kind, day.name});
            if (day.kind == DayKind::Rest) {
                // Only days off get a position. Working days keep the plain tip line.
                summary += " 第" + std::to_string(k - i + 1) + "天/共" + std::to_string(end - i) + "天";
            }
            (day.kind == DayKind::Rest ? rest : work)
                .push_back(DayEvent(day.kind == DayKind::Rest ? ExportKind::kRestDays : ExportKind::kWorkDays,
                                    DateOfKey(day.date), std::move(summary), {}, domain));
        }
        i = end;
    }
    if (Has(kinds, ExportKind::kRestDays)) std::move(rest.begin(), rest.end(), std::back_inserter(events));
    if (Has(kinds, ExportKind::kWorkDays)) std::move(work.begin(), work.end(), std::back_inserter(events));
}

// Days without a lunar date are skipped, such as the first year's days before the table begins.
void AddLunarDays(YearSpan years, std::string_view domain, std::vector<IcsEvent>& events) {
    const DateTime last = MakeDateTime(years.last, 12, 31);
    for (DateTime day = MakeDateTime(years.first, 1, 1); day <= last; day = AddDays(day, 1)) {
        const std::optional<LunarDate> lunar = SolarToLunar(day);
        if (!lunar) continue;
        events.push_back(
            DayEvent(ExportKind::kLunar, day, LunarDayTitle(lunar->month, lunar->leap, lunar->day), {}, domain));
    }
}

// "reminder-<id>-<the rule's year>@domain": the same event in every export,
// whatever else the file holds.
void AddReminders(YearSpan years, const std::vector<Reminder>& reminders, std::string_view domain,
                  std::vector<IcsEvent>& events) {
    // The reminders' events are sorted from this index on, so events added earlier keep their
    // place.
    const std::size_t first = events.size();
    for (int year = years.first; year <= years.last; ++year) {
        for (const Reminder& reminder : reminders) {
            for (const ReminderOccurrence& each : ReminderOccurrencesInYear(reminder.rule, year)) {
                const DateTime day = MakeDateTime(each.day.year, each.day.month, each.day.day);
                // An occurrence found while walking one year carries its own ruleYear, which can
                // differ from that year.
                IcsEvent event =
                    DayEvent(ExportKind::kReminders, day,
                             ReminderTitleInYear(reminder.title, reminder.rule, each.ruleYear), {}, domain);
                // Replaces the UID DayEvent built with one from the reminder's id and the rule
                // year. The same occurrence then gets the same UID whichever calendar year it
                // lands in.
                event.uid = std::string(RowOf(ExportKind::kReminders).uid) + "-" + std::to_string(reminder.id) + "-" +
                            std::to_string(each.ruleYear) + "@" + std::string(domain);
                event.description = ReminderDateWords(reminder.rule);
                events.push_back(std::move(event));
            }
        }
    }
    // The loops run year by year, then reminder by reminder, which does not follow dates. The
    // stable sort puts events in start order and keeps the loop order for events on the same day.
    std::stable_sort(events.begin() + static_cast<std::ptrdiff_t>(first), events.end(),
                     [](const IcsEvent& a, const IcsEvent& b) { return a.start < b.start; });
}

}  // namespace

// Sets one bit per listed kind. Duplicates are harmless.
ExportKinds KindsOf(std::initializer_list<ExportKind> kinds) {
    ExportKinds set;
    for (const ExportKind kind : kinds) set.set(static_cast<std::size_t>(kind));
    return set;
}

// With the rows as written, this gives terms, traditional festivals, rest days and work days.
ExportKinds DefaultExportKinds() {
    ExportKinds kinds;
    for (const KindRow& row : kKinds) kinds.set(static_cast<std::size_t>(row.kind), row.onAtFirst);
    return kinds;
}

// Takes a comma-separated list and matches each word exactly and case-sensitively. An empty word,
// from an empty list, a trailing comma or ",,", matches no row and makes the whole list fail.
// "terms,holidays" gives terms, rest and work.
std::optional<ExportKinds> ParseExportKinds(std::string_view list) {
    ExportKinds kinds;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view word = list.substr(0, comma);
        const auto row = std::find_if(kKinds.begin(), kKinds.end(), [&](const KindRow& r) { return r.word == word; });
        if (word == kHolidaysWord) {
            kinds |= KindsOf({ExportKind::kRestDays, ExportKind::kWorkDays});
        } else if (row != kKinds.end()) {
            kinds.set(static_cast<std::size_t>(row->kind));
        } else {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) return kinds;
        list.remove_prefix(comma + 1);
    }
}

std::string_view ExportKindWord(ExportKind kind) {
    return RowOf(kind).word;
}

std::string_view ExportKindTitle(ExportKind kind) {
    return RowOf(kind).title;
}

std::string_view ExportKindLabel(ExportKind kind) {
    return RowOf(kind).label;
}

// Intersects the years of the chosen kinds, so rest and work alone give 1..9999, and adding terms
// narrows the span to the term years. Nothing chosen falls back to the term years. Spans that do
// not overlap give first after last.
YearSpan ExportYearSpan(ExportKinds kinds) {
    if (kinds.none()) return kTermYears;
    YearSpan span = kAnyYear;
    for (const KindRow& row : kKinds) {
        if (!Has(kinds, row.kind)) continue;
        span.first = std::max(span.first, row.years.first);
        span.last = std::min(span.last, row.years.last);
    }
    return span;
}

// The default set and the empty set keep the plain name. Any other set is named "<name>：<titles>".
std::string ExportCalendarName(ExportKinds kinds) {
    std::string name(kCalendarName);
    if (kinds == DefaultExportKinds() || kinds.none()) return name;
    return name + "：" + ExportKindTitles(kinds);
}

// Titles are joined with 、 in kKinds order, not in the order they were chosen.
std::string ExportKindTitles(ExportKinds kinds) {
    std::string titles;
    for (const KindRow& row : kKinds) {
        if (!Has(kinds, row.kind)) continue;
        if (!titles.empty()) titles += "、";
        titles += row.title;
    }
    return titles;
}

// Joins runs of consecutive missing years into ranges. Missing years Y, Y+1, Y+2 and Y+5 give
// "Y-(Y+2), Y+5". The inner loop stops at years.last, and year then resumes after the run.
std::string YearsWithoutHolidays(const HolidayCalendar& holidays, YearSpan years) {
    std::string text;
    for (int year = years.first; year <= years.last; ++year) {
        if (!holidays.LacksYear(year)) continue;
        int end = year;
        while (end < years.last && holidays.LacksYear(end + 1)) ++end;
        text += (text.empty() ? "" : ", ") + std::to_string(year) + (end > year ? "-" + std::to_string(end) : "");
        year = end;
    }
    return text;
}

// Empty when neither rest nor work is chosen, or when every year in the span is covered.
std::string MissingHolidaysNote(const HolidayCalendar& holidays, YearSpan years, ExportKinds kinds) {
    if (!Has(kinds, ExportKind::kRestDays) && !Has(kinds, ExportKind::kWorkDays)) return {};
    const std::string missing = YearsWithoutHolidays(holidays, years);
    if (missing.empty()) return {};
    return missing + "年放假安排尚未收录（可在 holidays.txt 中补充）";
}

// Starts from all chosen kinds and clears each one whose title matches an event's category. The
// titles are distinct, so each category clears at most one kind. Scanning stops early once none
// are left.
ExportKinds KindsWithoutEvents(ExportKinds chosen, std::span<const IcsEvent> events) {
    ExportKinds empty = chosen;
    for (const IcsEvent& event : events) {
        for (const KindRow& row : kKinds) {
            if (row.title == event.category) empty.reset(static_cast<std::size_t>(row.kind));
        }
        if (empty.none()) break;
    }
    return empty;
}

// Reverses the dot-separated labels and lowercases them byte by byte, so "Org.Example.App" becomes
// "app.example.org".
std::string UidDomainOf(std::string_view applicationId) {
    std::string domain;
    while (!applicationId.empty()) {
        const std::size_t dot = applicationId.rfind('.');
        const std::string_view label = dot == std::string_view::npos ? applicationId : applicationId.substr(dot + 1);
        if (!domain.empty()) domain += '.';
        for (const char c : label) domain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        applicationId = dot == std::string_view::npos ? std::string_view() : applicationId.substr(0, dot);
    }
    return domain;
}

// Pairs the PRODID text carrying the version with the UID domain taken from the application id.
ExportIdentity ExportIdentityOf(std::string_view version, std::string_view applicationId) {
    return {"-//Lumeo//lumeo-cal " + std::string(version) + "//ZH", UidDomainOf(applicationId)};
}

std::vector<IcsEvent> ExportEvents(const ExportRequest& request, std::string_view uidDomain) {
    std::vector<IcsEvent> events;
    // Each kind within its own years, so that no lookup runs past its table.
    const auto yearsOf = [&](ExportKind kind) {
        return YearSpan{std::max(request.years.first, RowOf(kind).years.first),
                        std::min(request.years.last, RowOf(kind).years.last)};
    };
    const auto wanted = [&](ExportKind kind) {
        const YearSpan years = yearsOf(kind);
        return Has(request.kinds, kind) && years.first <= years.last;
    };
    if (wanted(ExportKind::kTerms)) {
        // Term descriptions fall back to China time when the request gives no local zone, so only
        // the Beijing line is written.
        AddTerms(yearsOf(ExportKind::kTerms), request.localZone != nullptr ? *request.localZone : ChinaStandardTime(),
                 uidDomain, events);
    }
    const auto wantedOf = [&](std::initializer_list<ExportKind> kinds) {
        ExportKinds set;
        for (const ExportKind kind : kinds) set.set(static_cast<std::size_t>(kind), wanted(kind));
        return set;
    };
    const ExportKinds festivals = wantedOf({ExportKind::kFestivals, ExportKind::kObservances});
    // Festivals and observances share one day walk, over the festival row's years.
    if (festivals.any()) AddFestivals(yearsOf(ExportKind::kFestivals), festivals, uidDomain, events);
    const ExportKinds marked = wantedOf({ExportKind::kRestDays, ExportKind::kWorkDays});
    if (marked.any()) {
        // Used only when the request brings no holiday calendar. It outlives the call that reads
        // it.
        const HolidayCalendar builtIn;
        AddMarkedDays(yearsOf(ExportKind::kRestDays), marked, request.holidays != nullptr ? *request.holidays : builtIn,
                      uidDomain, events);
    }
    if (wanted(ExportKind::kLunar)) AddLunarDays(yearsOf(ExportKind::kLunar), uidDomain, events);
    // Reminders are skipped when the request has no reminder list, even if the kind is chosen.
    if (wanted(ExportKind::kReminders) && request.reminders != nullptr)
        AddReminders(yearsOf(ExportKind::kReminders), *request.reminders, uidDomain, events);
    return events;
}

// The calendar is named from the requested kinds, not from the ones that produced events.
std::string ExportCalendar(const ExportRequest& request, const ExportIdentity& identity, DateTime stampUtc) {
    const std::vector<IcsEvent> events = ExportEvents(request, identity.uidDomain);
    return WriteIcsCalendar({identity.prodId, ExportCalendarName(request.kinds), stampUtc}, events);
}

// Clamps this year into the lunar years and adds the next year unless that passes the last one. A
// year beyond the table gives only the last year.
YearSpan KeptCalendarYears(int thisYear) {
    const int first = std::clamp(thisYear, kLunarYears.first, kLunarYears.last);
    return {first, std::min(first + 1, kLunarYears.last)};
}

// The span's first and last years go into the .ics file name.
std::string ExportFileName(YearSpan years) {
    return "Lumeo-农历-" + std::to_string(years.first) + "-" + std::to_string(years.last) + ".ics";
}

}  // namespace lumeo
