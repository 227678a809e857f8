// lumeo-cal ics Y1 Y2 [--only LIST] [--file F] [--stamp YYYYMMDDTHHMMSSZ]: one
// iCalendar file of the years' solar terms, traditional festivals, other
// observances, days off, make-up working days and lunar dates (LIST: a comma
// list of terms, festivals, observances, rest, work, lunar; by default terms,
// festivals, rest and work) on standard output. F is the user holiday file, read as `holidays` reads it;
// the stamp makes the output reproducible (else the current UTC time). A
// term's description adds its time on the process's clock (TZ) when that
// clock is not Beijing's.

#include <chrono>
#include <iostream>
#include <string>

#include "calendar/calendar_export.h"
#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"
#include "tools/lumeo_cal/holiday_file_option.h"
#include "tools/lumeo_cal/process_term_zone.h"

namespace lumeo::cal {
namespace {

struct IcsOptions {
    ExportKinds kinds = DefaultExportKinds();
    std::optional<std::string> file;
    std::optional<DateTime> stamp;
};

// Reads "--only", "--file" and "--stamp" pairs, each at most once; false on
// anything else. The reminders live in the program's store, which this tool
// does not read: "reminders" is no kind here.
bool ReadIcsOptions(Arguments arguments, IcsOptions& options) {
    bool only = false;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size()) return false;
        const std::string_view name = arguments[i], value = arguments[i + 1];
        if (name == "--only" && !only) {
            const auto kinds = ParseExportKinds(value);
            if (!kinds || Has(*kinds, ExportKind::kReminders)) return false;
            options.kinds = *kinds;
            only = true;
        } else if (name == "--file" && !options.file) {
            options.file = std::string(value);
        } else if (name == "--stamp" && !options.stamp) {
            options.stamp = ParseUtcStamp(value);
            if (!options.stamp) return false;
        } else {
            return false;
        }
    }
    return true;
}

DateTime UtcNow() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return AddSeconds(MakeDateTime(1970, 1, 1), seconds.count());
}

std::string KindList(ExportKinds kinds) {
    std::string list;
    for (std::size_t i = 0; i < kExportKindCount; ++i) {
        if (!kinds.test(i)) continue;
        if (!list.empty()) list += ',';
        list += ExportKindWord(static_cast<ExportKind>(i));
    }
    return list;
}

std::string YearsText(YearSpan years) {
    return std::to_string(years.first) + (years.last > years.first ? "-" + std::to_string(years.last) : "");
}

}  // namespace

Outcome RunIcs(Arguments arguments, std::ostream& out) {
    if (arguments.size() < 2) return Outcome::BadArguments;
    const auto first = ParseYear(arguments[0]);
    const auto last = ParseYear(arguments[1]);
    IcsOptions options;
    if (!first || !last || *first > *last || !ReadIcsOptions(arguments.subspan(2), options))
        return Outcome::BadArguments;
    const YearSpan span = ExportYearSpan(options.kinds);
    if (*first < span.first || *last > span.last) {
        std::cerr << "lumeo-cal: ics: the years of " << KindList(options.kinds) << " lie within " << span.first << '-'
                  << span.last << '\n';
        return Outcome::BadArguments;
    }
    HolidayCalendar holidays;
    if (options.file) {
        auto file = ReadHolidayFileOption(*options.file);
        if (!file) return Outcome::Failed;
        holidays = std::move(*file);
    }
    const YearSpan years{*first, *last};
    if (Has(options.kinds, ExportKind::kRestDays) || Has(options.kinds, ExportKind::kWorkDays)) {
        if (const std::string lacking = YearsWithoutHolidays(holidays, years); !lacking.empty()) {
            std::cerr << "lumeo-cal: no holiday data for " << lacking << '\n';
        }
    }
    const ProcessTermZone localZone;
    const ExportRequest request{years, options.kinds, &holidays, &localZone};
    const ExportIdentity identity = ExportIdentityOf(LUMEO_VERSION, LUMEO_APPLICATION_ID);
    const std::vector<IcsEvent> events = ExportEvents(request, identity.uidDomain);
    const ExportKinds empty = KindsWithoutEvents(options.kinds, events);
    if (empty.any()) {
        std::cerr << "lumeo-cal: ics: no events of " << KindList(empty) << " in " << YearsText(years) << '\n';
    }
    // A calendar without a component is not a valid file: write none.
    if (events.empty()) {
        std::cerr << "lumeo-cal: ics: nothing to write\n";
        return Outcome::Failed;
    }
    out << WriteIcsCalendar(
        {identity.prodId, ExportCalendarName(options.kinds), options.stamp ? *options.stamp : UtcNow()}, events);
    return Outcome::Done;
}

}  // namespace lumeo::cal
