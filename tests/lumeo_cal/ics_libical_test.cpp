// lumeo-cal ics read back with libical, the parser of the desktop calendar
// programs, and held against what `lumeo-cal terms` and `lumeo-cal holidays` print.

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/lumeo_cal/tool_run.h"

namespace {

using lumeo::test::Lines;
using lumeo::test::RunTool;
using lumeo::test::ToolRun;

// One VEVENT as read back. The has flags tell whether DTEND or DURATION was present at all, which
// the time fields alone cannot show.
struct Event {
    std::string uid, summary, description, category;
    icaltimetype start;
    bool hasEnd = false;
    icaltimetype end;
    bool hasDuration = false;
    icaldurationtype duration;
    bool transparent = false;
};

// What Parse gathers from one ics text: libical's error count, the calendar's own properties and
// every event in file order.
struct Calendar {
    int errors = 0;
    std::map<std::string, std::string> properties;  // of the VCALENDAR, by name
    std::vector<Event> events;
};

// A null C string becomes empty, so an absent value compares as "".
std::string Text(const char* text) {
    return text != nullptr ? text : "";
}

// A missing root is recorded through EXPECT, not a stop, and gives an empty Calendar. The
// unique_ptr frees the tree with icalcomponent_free on every return.
Calendar Parse(const std::string& text) {
    Calendar calendar;
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root(icalparser_parse_string(text.c_str()),
                                                                  icalcomponent_free);
    EXPECT_NE(root, nullptr);
    if (!root) return calendar;
    EXPECT_EQ(icalcomponent_isa(root.get()), ICAL_VCALENDAR_COMPONENT);
    // libical keeps parsing past what it cannot read and counts those problems; each test requires
    // 0.
    calendar.errors = icalcomponent_count_errors(root.get());
    for (icalproperty* p = icalcomponent_get_first_property(root.get(), ICAL_ANY_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(root.get(), ICAL_ANY_PROPERTY)) {
        // Keyed by name, so a repeated calendar property keeps only its last value.
        calendar.properties[Text(icalproperty_get_property_name(p))] = Text(icalproperty_get_value_as_string(p));
    }
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); c != nullptr;
         c = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        Event event;
        event.uid = Text(icalcomponent_get_uid(c));
        event.summary = Text(icalcomponent_get_summary(c));
        event.description = Text(icalcomponent_get_description(c));
        // Only the first CATEGORIES property is read, and events are looked up by that one
        // category.
        if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_CATEGORIES_PROPERTY)) {
            event.category = Text(icalproperty_get_categories(p));
        }
        event.start = icalcomponent_get_dtstart(c);
        if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY)) {
            event.hasEnd = true;
            event.end = icalproperty_get_dtend(p);
        }
        if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY)) {
            event.hasDuration = true;
            event.duration = icalproperty_get_duration(p);
        }
        if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_TRANSP_PROPERTY)) {
            event.transparent = icalproperty_get_transp(p) == ICAL_TRANSP_TRANSPARENT;
        }
        calendar.events.push_back(event);
    }
    return calendar;
}

// Pointers into calendar.events, valid only while that calendar lives unchanged, in the file's
// order.
std::vector<const Event*> OfCategory(const Calendar& calendar, const std::string& category) {
    std::vector<const Event*> events;
    for (const Event& event : calendar.events) {
        if (event.category == category) events.push_back(&event);
    }
    return events;
}

// 16 bytes hold "YYYY-MM-DD" and its terminator.
std::string DateText(const icaltimetype& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

// A fixed DTSTAMP, so two runs print the same bytes.
const std::string kStamp = "20261214T050000Z";

TEST(IcsExport, TermsMatchTheTermListToTheSecond) {
    const ToolRun ics = RunTool({"ics", "2014", "2016", "--stamp", kStamp});
    ASSERT_EQ(ics.exitCode, 0);
    const Calendar calendar = Parse(ics.out);
    EXPECT_EQ(calendar.errors, 0);
    const std::vector<std::string> terms = Lines(RunTool({"terms", "2014", "2016"}).out);
    const std::vector<const Event*> events = OfCategory(calendar, "节气");
    ASSERT_EQ(events.size(), terms.size());
    // 24 terms a year over 2014 to 2016 make 72. The i-th event must match the i-th printed line,
    // as a zero-length, non-blocking UTC instant.
    ASSERT_EQ(terms.size(), 72u);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // "2014 1 小寒 2014-01-05 18:24:05": the instant in Beijing time.
        std::istringstream line(terms[i]);
        std::string year, slot, name, date, time;
        line >> year >> slot >> name >> date >> time;
        const Event& event = *events[i];
        EXPECT_EQ(event.summary, name);
        EXPECT_TRUE(icaltime_is_utc(event.start)) << terms[i];
        EXPECT_FALSE(event.start.is_date);
        EXPECT_FALSE(event.hasEnd);
        ASSERT_TRUE(event.hasDuration);
        EXPECT_EQ(icaldurationtype_as_int(event.duration), 0);
        EXPECT_TRUE(event.transparent);
        EXPECT_EQ(event.description, "北京时间 " + date + " " + time);
        icaltimetype beijing = event.start;
        // Adding 8 hours turns the UTC start into Beijing time: the example's 18:24:05 in Beijing
        // is 10:24:05 UTC on 2014-01-05.
        icaltime_adjust(&beijing, 0, 8, 0, 0);
        char moment[32];
        std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d:%02d:%02d", beijing.year, beijing.month, beijing.day,
                      beijing.hour, beijing.minute, beijing.second);
        EXPECT_EQ(moment, date + " " + time);
    }
}

TEST(IcsExport, TermsOnAnotherClockAddItsTimeToBeijings) {
    // Run under New York's zone, each description gains a second line with the local time.
    const ToolRun ics = RunTool({"ics", "2026", "2026", "--only", "terms", "--stamp", kStamp}, "America/New_York");
    ASSERT_EQ(ics.exitCode, 0);
    const Calendar calendar = Parse(ics.out);
    EXPECT_EQ(calendar.errors, 0);
    ASSERT_EQ(calendar.events.size(), 24u);
    for (const Event& event : calendar.events) {
        const std::size_t lineBreak = event.description.find('\n');
        ASSERT_NE(lineBreak, std::string::npos) << event.summary;
        // The label 本地时间 is four CJK characters, 12 bytes in UTF-8, so the local time starts at
        // lineBreak + 13 with its leading space.
        EXPECT_EQ(event.description.substr(lineBreak + 1, 12), "本地时间");
        // The local line is the UTC instant on New York's clock: 5 hours behind, 4 in summer.
        struct tm local {};
        const time_t instant = icaltime_as_timet(event.start);
        // TZ and tzset make localtime_r use New York's rules, summer time included, for this one
        // conversion. Unsetting afterwards returns later code to the default zone.
        setenv("TZ", "America/New_York", 1);
        tzset();
        localtime_r(&instant, &local);
        unsetenv("TZ");
        tzset();
        char expected[96];
        std::snprintf(expected, sizeof expected, " %04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        EXPECT_EQ(event.description.substr(lineBreak + 13), expected) << event.summary;
    }
    // 立春 2026-02-04 04:02 in Beijing is 02-03 15:02 in New York.
    EXPECT_EQ(calendar.events[2].summary, "立春");
    EXPECT_EQ(calendar.events[2].description.substr(calendar.events[2].description.find('\n') + 1, 29),
              "本地时间 2026-02-03 15:02");
}

TEST(IcsExport, HolidaysMatchTheHolidayListWithTheUsersFile) {
    const std::string file = std::string(FIXTURES) + "/holidays_ics.txt";
    for (const auto& [first, last] : {std::pair{"2014", "2016"}, std::pair{"2024", "2025"}}) {
        // The same user file goes to both ics and holidays, so both must list the same days.
        const ToolRun ics = RunTool({"ics", first, last, "--only", "rest,work", "--file", file, "--stamp", kStamp});
        ASSERT_EQ(ics.exitCode, 0);
        Calendar calendar = Parse(ics.out);
        EXPECT_EQ(calendar.errors, 0);
        EXPECT_EQ(calendar.properties["X-WR-CALNAME"], "Lumeo 农历：休、班");
        const std::vector<std::string> marked = Lines(RunTool({"holidays", first, last, "--file", file}).out);
        ASSERT_EQ(calendar.events.size(), marked.size());
        ASSERT_FALSE(marked.empty());
        // The days off, then the working days: each "YYYY-MM-DD 休|班 NAME" of the list once.
        std::vector<std::string> listed;
        for (const Event& event : calendar.events) {
            // The summary is the name, then " 假期 第…" on a day off or " 调休上班" on a working day, so
            // the name ends at the first space.
            const std::string name = event.summary.substr(0, event.summary.find(' '));
            // Rebuilt in the holiday list's "YYYY-MM-DD 休|班 NAME" form and then sorted, since the
            // ics puts days off before working days.
            listed.push_back(DateText(event.start) + " " + event.category + " " + name);
            const std::string rest = event.summary.substr(name.size());
            EXPECT_TRUE(event.category == "休" ? rest.starts_with(" 假期 第") : rest == " 调休上班") << event.summary;
            EXPECT_TRUE(event.start.is_date);
            ASSERT_TRUE(event.hasEnd);
            // All-day events: a DATE start and a DTEND exactly one day, 86400 seconds, later.
            EXPECT_EQ(icaltime_as_timet(event.end) - icaltime_as_timet(event.start), 86400);
        }
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, marked);
    }
}

TEST(IcsExport, RestAndWorkAreDisjointAndCountTheBreak) {
    // Rest and work come from separate runs, and together they must equal the default holiday list
    // for the year.
    const ToolRun rest = RunTool({"ics", "2026", "2026", "--only", "rest", "--stamp", kStamp});
    const ToolRun work = RunTool({"ics", "2026", "2026", "--only", "work", "--stamp", kStamp});
    ASSERT_EQ(rest.exitCode, 0);
    ASSERT_EQ(work.exitCode, 0);
    const Calendar restDays = Parse(rest.out), workDays = Parse(work.out);
    EXPECT_EQ(restDays.errors + workDays.errors, 0);
    std::set<std::string> restDates, uids;
    for (const Event& event : restDays.events) {
        EXPECT_EQ(event.category, "休");
        restDates.insert(DateText(event.start));
        uids.insert(event.uid);
    }
    for (const Event& event : workDays.events) {
        EXPECT_EQ(event.category, "班");
        // No date may be both a day off and a working day, and UIDs must stay unique across both
        // outputs.
        EXPECT_EQ(restDates.count(DateText(event.start)), 0u) << DateText(event.start);
        EXPECT_TRUE(uids.insert(event.uid).second) << event.uid;
    }
    EXPECT_EQ(restDays.events.size() + workDays.events.size(), Lines(RunTool({"holidays", "2026", "2026"}).out).size());
    std::map<std::string, std::string> byDate;
    for (const Event& event : restDays.events) byDate[DateText(event.start)] = event.summary;
    for (const Event& event : workDays.events) byDate[DateText(event.start)] = event.summary;
    // 2026-02-15 is day 1 of a 9-day Spring Festival break, and 02-14 a working day that makes up
    // for it.
    EXPECT_EQ(byDate["2026-02-15"], "春节 假期 第1天/共9天");
    EXPECT_EQ(byDate["2026-02-14"], "春节 调休上班");
}

TEST(IcsExport, EscapedAndFoldedTextReadsBackWhole) {
    const std::string file = std::string(FIXTURES) + "/holidays_ics.txt";
    const ToolRun holidays = RunTool({"ics", "2024", "2024", "--only", "work", "--file", file, "--stamp", kStamp});
    ASSERT_EQ(holidays.exitCode, 0);
    // In the raw text, the comma, semicolon and backslash of the user's name stand escaped, and
    // libical must undo each of them.
    EXPECT_NE(holidays.out.find("SUMMARY:国庆\\,中秋\\;双节\\\\长假"), std::string::npos);
    const Calendar escaped = Parse(holidays.out);
    EXPECT_EQ(escaped.errors, 0);
    bool found = false;
    for (const Event& event : escaped.events) found |= event.summary == "国庆,中秋;双节\\长假长假长假长假长 调休上班";
    EXPECT_TRUE(found);

    // The longest festival name makes a UID of more than 75 octets, folded between CJK characters.
    const ToolRun festivals = RunTool({"ics", "2014", "2014", "--only", "observances", "--stamp", kStamp});
    ASSERT_EQ(festivals.exitCode, 0);
    // CRLF plus a space marks a folded line, which the parser must join back even when the fold
    // falls between multibyte characters.
    EXPECT_NE(festivals.out.find("\r\n "), std::string::npos);
    const Calendar folded = Parse(festivals.out);
    EXPECT_EQ(folded.errors, 0);
    const std::string name = "南京大屠杀(1937年)纪念日！紧记血泪史！";
    found = false;
    for (const Event& event : folded.events) {
        if (event.summary != name) continue;
        found = true;
        // The UID is "festival-", the date as YYYYMMDD, "-", the name and the domain.
        EXPECT_EQ(event.uid, "festival-20141213-" + name + "@lumeo.example.org");
        EXPECT_EQ(DateText(event.start), "2014-12-13");
    }
    EXPECT_TRUE(found);
}

TEST(IcsExport, LunarDaysNameLeapMonthsAndCoverTheRange) {
    const ToolRun ics = RunTool({"ics", "2020", "2020", "--only", "lunar", "--stamp", kStamp});
    ASSERT_EQ(ics.exitCode, 0);
    const Calendar calendar = Parse(ics.out);
    EXPECT_EQ(calendar.errors, 0);
    // 2020 is a leap year, so one lunar-date event a day gives 366. The fourth month repeats as a
    // leap month from 05-23.
    ASSERT_EQ(calendar.events.size(), 366u);
    std::map<std::string, std::string> byDate;
    for (const Event& event : calendar.events) byDate[DateText(event.start)] = event.summary;
    EXPECT_EQ(byDate["2020-05-22"], "四月三十");
    EXPECT_EQ(byDate["2020-05-23"], "闰四月初一");
    EXPECT_EQ(byDate["2020-06-05"], "闰四月十四");
    EXPECT_EQ(byDate["2020-01-25"], "正月初一");

    // Lunar dates begin on 1901-02-19, so 1901 has 365 − 49 = 316 of them, leaving out January and
    // February 1 to 18. The leap year 2048 is covered in full.
    for (const auto& [year, count, front, back] :
         {std::tuple{"1901", 316u, "1901-02-19", "1901-12-31"}, std::tuple{"2048", 366u, "2048-01-01", "2048-12-31"}}) {
        const ToolRun edge = RunTool({"ics", year, year, "--only", "lunar,festivals", "--stamp", kStamp});
        ASSERT_EQ(edge.exitCode, 0) << year;
        const Calendar parsed = Parse(edge.out);
        EXPECT_EQ(parsed.errors, 0);
        const std::vector<const Event*> lunar = OfCategory(parsed, "农历日期");
        ASSERT_EQ(lunar.size(), count) << year;
        EXPECT_EQ(DateText(lunar.front()->start), front);
        EXPECT_EQ(DateText(lunar.back()->start), back);
        EXPECT_FALSE(OfCategory(parsed, "传统节日").empty());
    }
}

TEST(IcsExport, CalendarHeadAndReproducibleOutput) {
    const ToolRun first = RunTool({"ics", "2026", "2026", "--stamp", kStamp});
    const ToolRun second = RunTool({"ics", "2026", "2026", "--stamp", kStamp});
    ASSERT_EQ(first.exitCode, 0);
    // The same stamp must give the same bytes.
    EXPECT_EQ(first.out, second.out);
    Calendar calendar = Parse(first.out);
    EXPECT_EQ(calendar.properties["VERSION"], "2.0");
    EXPECT_EQ(calendar.properties["PRODID"], "-//Lumeo//lumeo-cal " LUMEO_VERSION "//ZH");
    EXPECT_EQ(calendar.properties["CALSCALE"], "GREGORIAN");
    EXPECT_EQ(calendar.properties.count("METHOD"), 0u);
    EXPECT_EQ(calendar.properties["X-WR-CALNAME"], "Lumeo 农历");
    EXPECT_FALSE(OfCategory(calendar, "节气").empty());
    EXPECT_FALSE(OfCategory(calendar, "传统节日").empty());
    EXPECT_FALSE(OfCategory(calendar, "休").empty());
    EXPECT_FALSE(OfCategory(calendar, "班").empty());
    // By default, terms, festivals, days off and working days are exported, but observances and
    // lunar dates are not.
    EXPECT_TRUE(OfCategory(calendar, "纪念日与其他").empty());
    EXPECT_TRUE(OfCategory(calendar, "农历日期").empty());
    // Every event is transparent and carries the lumeo UID domain.
    for (const Event& event : calendar.events) {
        EXPECT_TRUE(event.transparent);
        EXPECT_NE(event.uid.find("@lumeo.example.org"), std::string::npos);
    }
    // Without a stamp, the run's own time: the rest stays the same.
    const ToolRun now = RunTool({"ics", "2026", "2026"});
    ASSERT_EQ(now.exitCode, 0);
    // Only the DTSTAMP values change, and they keep their width, so the size stays the same.
    EXPECT_EQ(now.out.size(), first.out.size());
}

}  // namespace
