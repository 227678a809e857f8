// The reminders' events of the calendar export, read back with libical: one
// all-day event per occurrence, titled with the age or count, each UID stable
// for its reminder and year.

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calendar/calendar_export.h"

namespace lumeo {
namespace {

struct ParsedEvent {
    std::string summary, description, category;
    std::string start;  // YYYY-MM-DD
    bool allDay = false;
};

// UID -> event, as libical reads the file.
std::map<std::string, ParsedEvent> Parse(const std::string& text) {
    std::map<std::string, ParsedEvent> events;
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root(icalparser_parse_string(text.c_str()),
                                                                  icalcomponent_free);
    EXPECT_NE(root, nullptr);
    if (!root) return events;
    EXPECT_EQ(icalcomponent_count_errors(root.get()), 0);
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); c != nullptr;
         c = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        ParsedEvent event;
        event.summary = icalcomponent_get_summary(c) ? icalcomponent_get_summary(c) : "";
        event.description = icalcomponent_get_description(c) ? icalcomponent_get_description(c) : "";
        if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_CATEGORIES_PROPERTY))
            event.category = icalproperty_get_categories(p);
        const icaltimetype start = icalcomponent_get_dtstart(c);
        event.allDay = start.is_date != 0;
        char day[16];
        std::snprintf(day, sizeof day, "%04d-%02d-%02d", start.year, start.month, start.day);
        event.start = day;
        const std::string uid = icalcomponent_get_uid(c) ? icalcomponent_get_uid(c) : "";
        EXPECT_TRUE(events.emplace(uid, event).second) << "UID twice: " << uid;
    }
    return events;
}

std::vector<Reminder> Kept() {
    Reminder mother;
    mother.id = 7;
    mother.title = "妈妈生日";
    mother.rule.month = 8;
    mother.rule.day = 15;
    mother.rule.firstYear = 1964;
    Reminder wedding;
    wedding.id = 9;
    wedding.title = "结婚纪念日";
    wedding.rule.kind = ReminderDateKind::kGregorian;
    wedding.rule.month = 2;
    wedding.rule.day = 29;
    wedding.rule.firstYear = 2020;
    wedding.rule.count = ReminderCount::kYears;
    Reminder la;
    la.id = 12;
    la.title = "腊月二十";
    la.rule.month = 12;
    la.rule.day = 20;
    return {mother, wedding, la};
}

constexpr DateTime kStamp = 46370.5;

std::string Export(YearSpan years, ExportKinds kinds, const std::vector<Reminder>& reminders) {
    const ExportIdentity identity{"-//Lumeo//test//ZH", "lumeo.example.org"};
    return ExportCalendar({.years = years, .kinds = kinds, .reminders = &reminders}, identity, kStamp);
}

TEST(ReminderExport, OneAllDayEventPerOccurrenceReadByLibical) {
    const std::vector<Reminder> reminders = Kept();
    const auto events = Parse(Export({2024, 2025}, KindsOf({ExportKind::kReminders}), reminders));
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"reminder-7-2024@lumeo.example.org", {"2024-09-17", "妈妈生日（60 岁）"}},
        {"reminder-7-2025@lumeo.example.org", {"2025-10-06", "妈妈生日（61 岁）"}},
        {"reminder-9-2024@lumeo.example.org", {"2024-02-29", "结婚纪念日（第 4 年）"}},
        {"reminder-9-2025@lumeo.example.org", {"2025-02-28", "结婚纪念日（第 5 年）"}},
        // Lunar 2023's 腊月 falls in January 2024, lunar 2024's in January 2025.
        {"reminder-12-2023@lumeo.example.org", {"2024-01-30", "腊月二十"}},
        {"reminder-12-2024@lumeo.example.org", {"2025-01-19", "腊月二十"}},
    };
    ASSERT_EQ(events.size(), expected.size());
    for (const auto& [uid, want] : expected) {
        ASSERT_TRUE(events.contains(uid)) << uid;
        const ParsedEvent& event = events.at(uid);
        EXPECT_EQ(event.start, want.first) << uid;
        EXPECT_EQ(event.summary, want.second) << uid;
        EXPECT_TRUE(event.allDay) << uid;
        EXPECT_EQ(event.category, "提醒") << uid;
    }
    EXPECT_EQ(events.at("reminder-7-2024@lumeo.example.org").description, "农历八月十五");
    EXPECT_EQ(events.at("reminder-9-2024@lumeo.example.org").description, "每年 2月29日");
}

TEST(ReminderExport, UidsStayTheSameWhateverElseTheFileHolds) {
    const std::vector<Reminder> reminders = Kept();
    const auto alone = Parse(Export({2025, 2025}, KindsOf({ExportKind::kReminders}), reminders));
    const auto withMore =
        Parse(Export({2020, 2030}, KindsOf({ExportKind::kRestDays, ExportKind::kReminders}), reminders));
    for (const auto& [uid, event] : alone) {
        ASSERT_TRUE(withMore.contains(uid)) << uid;
        EXPECT_EQ(withMore.at(uid).start, event.start) << uid;
    }
    // Not chosen, no reminder events.
    const auto without = Parse(Export({2025, 2025}, KindsOf({ExportKind::kRestDays}), reminders));
    for (const auto& [uid, event] : without) EXPECT_NE(event.category, "提醒") << uid;
}

}  // namespace
}  // namespace lumeo
