#include "calendar/calendar_export.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "calendar/day_festivals.h"
#include "calendar/day_info.h"
#include "calendar/lunar.h"
#include "calendar/lunar_day_title.h"
#include "calendar/solar_terms.h"

namespace lumeo {
namespace {

struct KindRow {
    ExportKind kind;
    std::string_view word;   // in --only lists
    std::string_view title;  // in the calendar's name and CATEGORIES
    std::string_view uid;    // first part of the UID
    YearSpan years;
};

// The lunar tables reach the Gregorian days 1901-02-19 .. 2048-12-31: every
// day of the years before the last lunar year begins, and 1901 from 02-19.
constexpr YearSpan kLunarYears{kFirstLunarYear, kLastLunarYear - 1};
constexpr YearSpan kTermYears{kFirstTermYear, kLastTermYear};
constexpr YearSpan kAnyYear{1, 9999};

constexpr std::array<KindRow, kExportKindCount> kKinds{{
    {ExportKind::kTerms, "terms", "节气", "term", kTermYears},
    {ExportKind::kFestivals, "festivals", "节日", "festival", kLunarYears},
    {ExportKind::kHolidays, "holidays", "放假调休", "holiday", kAnyYear},
    {ExportKind::kLunar, "lunar", "农历日期", "lunar", kLunarYears},
    {ExportKind::kReminders, "reminders", "提醒", "reminder", kLunarYears},
}};

constexpr bool KindsInOrder() {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    }
    return true;
}
static_assert(KindsInOrder(), "one row per kind, in the order of ExportKind");

constexpr std::string_view kCalendarName = "Lumeo 农历";
constexpr std::int64_t kChinaUtcOffsetSeconds = 8 * 3600;  // the term table's clock is UTC+8

const KindRow& RowOf(ExportKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

std::string Uid(ExportKind kind, DateTime day, std::string_view name, std::string_view domain) {
    std::string uid(RowOf(kind).uid);
    uid += '-';
    uid += IcsDate(day);
    if (!name.empty()) uid.append("-").append(name);
    return uid.append("@").append(domain);
}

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

std::string BeijingTimeText(DateTime moment) {
    const DateTimeParts t = SplitDateTime(moment);
    char text[64];
    std::snprintf(text, sizeof text, "北京时间 %04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

void AddTerms(YearSpan years, std::string_view domain, std::vector<IcsEvent>& events) {
    for (int year = years.first; year <= years.last; ++year) {
        for (int slot = 1; slot <= kSolarTermCount; ++slot) {
            const SolarTerm term = SolarTermAtSlot(slot);
            const DateTime beijing = SolarTermMoment(year, term);
            IcsEvent event;
            event.uid = Uid(ExportKind::kTerms, beijing, {}, domain);
            event.summary = SolarTermName(term);
            event.description = BeijingTimeText(beijing);
            event.category = RowOf(ExportKind::kTerms).title;
            event.start = AddSeconds(beijing, -kChinaUtcOffsetSeconds);
            events.push_back(std::move(event));
        }
    }
}

// The names the today panel shows on the day: its festival line's observances,
// then its day label's (三伏, 入梅, 数九 ...), each name once.
std::vector<std::string> FestivalNames(DateTime day) {
    const DateTimeParts parts = SplitDateTime(day);
    int lunarMonth = 0, lunarDay = 0;
    const bool hasLunarDate = SolarToLunar(day, nullptr, &lunarMonth, &lunarDay);
    const DayFestivals festivals = FestivalsOfDay(parts.month, parts.day, hasLunarDate ? lunarMonth : 0, lunarDay);
    std::vector<std::string> names;
    std::vector<std::string_view> texts = {festivals.gregorian, festivals.lunar, festivals.anniversary};
    std::string label;
    if (hasLunarDate) {
        DayInfo info;
        info.SetDate(MakeDateTime(parts.year, parts.month, parts.day, 12, 0, 0));
        label = info.DayLabel(true);
        texts.push_back(label);
    }
    for (const std::string_view text : texts) {
        for (std::string& name : ObservanceNames(text)) {
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
        }
    }
    return names;
}

void AddFestivals(YearSpan years, std::string_view domain, std::vector<IcsEvent>& events) {
    const DateTime last = MakeDateTime(years.last, 12, 31);
    for (DateTime day = MakeDateTime(years.first, 1, 1); day <= last; day = AddDays(day, 1)) {
        for (const std::string& name : FestivalNames(day)) {
            events.push_back(DayEvent(ExportKind::kFestivals, day, name, name, domain));
        }
    }
}

void AddHolidays(YearSpan years, const HolidayCalendar& holidays, std::string_view domain,
                 std::vector<IcsEvent>& events) {
    for (const MarkedDay& marked : holidays.MarkedDays(DateKey(years.first, 1, 1), DateKey(years.last, 12, 31))) {
        const DateTime day = MakeDateTime(marked.date / 10000, marked.date / 100 % 100, marked.date % 100);
        std::string summary(DayKindText(marked.kind));
        summary.append(" ").append(marked.name);
        events.push_back(DayEvent(ExportKind::kHolidays, day, std::move(summary), {}, domain));
    }
}

void AddLunarDays(YearSpan years, std::string_view domain, std::vector<IcsEvent>& events) {
    const DateTime last = MakeDateTime(years.last, 12, 31);
    for (DateTime day = MakeDateTime(years.first, 1, 1); day <= last; day = AddDays(day, 1)) {
        int month = 0, dayOfMonth = 0;
        bool leap = false;
        if (!SolarToLunar(day, nullptr, &month, &dayOfMonth, &leap)) continue;
        events.push_back(DayEvent(ExportKind::kLunar, day, LunarDayTitle(month, leap, dayOfMonth), {}, domain));
    }
}

// "reminder-<id>-<the rule's year>@domain": the same event in every export,
// whatever else the file holds.
void AddReminders(YearSpan years, const std::vector<Reminder>& reminders, std::string_view domain,
                  std::vector<IcsEvent>& events) {
    const std::size_t first = events.size();
    for (int year = years.first; year <= years.last; ++year) {
        for (const Reminder& reminder : reminders) {
            for (const ReminderOccurrence& each : ReminderOccurrencesInYear(reminder.rule, year)) {
                const DateTime day = MakeDateTime(each.day.year, each.day.month, each.day.day);
                IcsEvent event =
                    DayEvent(ExportKind::kReminders, day,
                             ReminderTitleInYear(reminder.title, reminder.rule, each.ruleYear), {}, domain);
                event.uid = std::string(RowOf(ExportKind::kReminders).uid) + "-" + std::to_string(reminder.id) + "-" +
                            std::to_string(each.ruleYear) + "@" + std::string(domain);
                event.description = ReminderDateWords(reminder.rule);
                events.push_back(std::move(event));
            }
        }
    }
    std::stable_sort(events.begin() + static_cast<std::ptrdiff_t>(first), events.end(),
                     [](const IcsEvent& a, const IcsEvent& b) { return a.start < b.start; });
}

}  // namespace

ExportKinds KindsOf(std::initializer_list<ExportKind> kinds) {
    ExportKinds set;
    for (const ExportKind kind : kinds) set.set(static_cast<std::size_t>(kind));
    return set;
}

ExportKinds DefaultExportKinds() {
    return KindsOf({ExportKind::kTerms, ExportKind::kFestivals, ExportKind::kHolidays});
}

std::optional<ExportKinds> ParseExportKinds(std::string_view list) {
    ExportKinds kinds;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view word = list.substr(0, comma);
        const auto row = std::find_if(kKinds.begin(), kKinds.end(), [&](const KindRow& r) { return r.word == word; });
        if (row == kKinds.end()) return std::nullopt;
        kinds.set(static_cast<std::size_t>(row->kind));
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

std::string ExportCalendarName(ExportKinds kinds) {
    std::string name(kCalendarName);
    if (kinds == DefaultExportKinds()) return name;
    std::string_view separator = "：";
    for (const KindRow& row : kKinds) {
        if (!Has(kinds, row.kind)) continue;
        name.append(separator).append(row.title);
        separator = "、";
    }
    return name;
}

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
    if (wanted(ExportKind::kTerms)) AddTerms(yearsOf(ExportKind::kTerms), uidDomain, events);
    if (wanted(ExportKind::kFestivals)) AddFestivals(yearsOf(ExportKind::kFestivals), uidDomain, events);
    if (wanted(ExportKind::kHolidays)) {
        const HolidayCalendar builtIn;
        AddHolidays(yearsOf(ExportKind::kHolidays), request.holidays != nullptr ? *request.holidays : builtIn,
                    uidDomain, events);
    }
    if (wanted(ExportKind::kLunar)) AddLunarDays(yearsOf(ExportKind::kLunar), uidDomain, events);
    if (wanted(ExportKind::kReminders) && request.reminders != nullptr)
        AddReminders(yearsOf(ExportKind::kReminders), *request.reminders, uidDomain, events);
    return events;
}

std::string ExportCalendar(const ExportRequest& request, const ExportIdentity& identity, DateTime stampUtc) {
    const std::vector<IcsEvent> events = ExportEvents(request, identity.uidDomain);
    return WriteIcsCalendar({identity.prodId, ExportCalendarName(request.kinds), stampUtc}, events);
}

std::string ExportFileName(YearSpan years) {
    return "Lumeo-农历-" + std::to_string(years.first) + "-" + std::to_string(years.last) + ".ics";
}

}  // namespace lumeo
