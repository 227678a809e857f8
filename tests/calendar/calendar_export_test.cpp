/*
 * Tests the calendar export to iCalendar. ExportEvents turns a year span, a set of ExportKinds and
 * an optional HolidayCalendar into IcsEvent records, each with a summary, start, all-day flag,
 * uid, category and description. ExportCalendar turns a request, an identity and a stamp into the
 * file's text. Helpers parse kind lists, name the calendar and file, work out which years every
 * chosen kind covers, and report years with no holiday data. Events are mostly checked day by day
 * through SummariesOn, in the order ExportEvents returns them.
 */
#include "calendar/calendar_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "calendar/day_festivals.h"
#include "calendar/holiday_file.h"
#include "calendar/lunar_day_title.h"

namespace lumeo {
namespace {

// Every expected uid ends in an @ followed by this domain.
constexpr std::string_view kDomain = "lumeo.example.org";

// The span runs from first to last inclusive; no TermZone is passed.
std::vector<IcsEvent> Events(int first, int last, ExportKinds kinds, const HolidayCalendar* holidays = nullptr) {
    return ExportEvents({{first, last}, kinds, holidays}, kDomain);
}

// The summaries of the events that start on the day, in order.
std::vector<std::string> SummariesOn(const std::vector<IcsEvent>& events, int year, int month, int day) {
    std::vector<std::string> summaries;
    for (const IcsEvent& event : events) {
        // Keeps the order ExportEvents produced, so the expected lists also pin down the order of
        // events within a day.
        if (DaysBetween(event.start, MakeDateTime(year, month, day)) == 0) summaries.push_back(event.summary);
    }
    return summaries;
}

TEST(LunarDayTitle, NamesMonthAndDayOnEveryDayTheFirstIncluded) {
    const struct {
        int month;
        bool leap;
        int day;
        std::string_view title;
    } cases[] = {
        {11, false, 6, "冬月初六"},  {4, true, 15, "闰四月十五"}, {6, false, 1, "六月初一"}, {4, true, 1, "闰四月初一"},
        {12, false, 30, "腊月三十"}, {1, false, 20, "正月二十"},  {0, false, 5, ""},         {3, false, 31, ""},
    };
    // A leap month gets the 闰 prefix; month 0 or day 31 yields an empty title rather than a guess.
    for (const auto& c : cases) EXPECT_EQ(LunarDayTitle(c.month, c.leap, c.day), c.title) << c.month << '/' << c.day;
}

TEST(ObservanceNames, SplitsFestivalRowsAnniversariesAndLabels) {
    const struct {
        std::string_view text;
        std::vector<std::string> names;
    } cases[] = {
        {"国庆节 国际音乐日 国际老人节", {"国庆节", "国际音乐日", "国际老人节"}},
        {"彭斯诞辰，弗吉尼亚·伍尔夫诞辰，毛姆诞辰", {"彭斯诞辰", "弗吉尼亚·伍尔夫诞辰", "毛姆诞辰"}},
        {" 入梅", {"入梅"}},
        {"初伏第一天 入梅", {"初伏第一天", "入梅"}},
        {"母亲节-妈妈我爱您!", {"母亲节-妈妈我爱您!"}},
        {"", {}},
    };
    // Names split on spaces and on full-width commas, leading blanks are dropped, a hyphen or
    // exclamation mark stays inside a name, and empty text gives no names.
    for (const auto& c : cases) EXPECT_EQ(ObservanceNames(c.text), c.names) << c.text;
}

TEST(ExportKinds, ReadsCommaListsOfKnownWords) {
    using K = ExportKind;
    EXPECT_EQ(ParseExportKinds("terms"), KindsOf({K::kTerms}));
    // The order of words in the text does not matter; the result is a set of kinds.
    EXPECT_EQ(ParseExportKinds("lunar,terms"), KindsOf({K::kTerms, K::kLunar}));
    EXPECT_EQ(ParseExportKinds("terms,festivals,observances,rest,work,lunar"),
              KindsOf({K::kTerms, K::kFestivals, K::kObservances, K::kRestDays, K::kWorkDays, K::kLunar}));
    EXPECT_EQ(ParseExportKinds("work"), KindsOf({K::kWorkDays}));
    EXPECT_EQ(ParseExportKinds("rest,rest"), KindsOf({K::kRestDays}));
    // A repeated word collapses to one kind, and holidays stands for both rest and work days.
    EXPECT_EQ(ParseExportKinds("holidays"), KindsOf({K::kRestDays, K::kWorkDays}));
    for (const std::string_view bad :
         {"", "term", "terms,", ",terms", "terms lunar", "Terms", "terms,,lunar", "rest,works"}) {
        // An empty item, an unknown or misspelt word, a different case or a space separator each
        // make the whole list fail.
        EXPECT_FALSE(ParseExportKinds(bad)) << bad;
    }
    // 纪念日与其他 and the lunar dates are off at first.
    EXPECT_EQ(DefaultExportKinds(), KindsOf({K::kTerms, K::kFestivals, K::kRestDays, K::kWorkDays}));
}

TEST(ExportKinds, YearSpanIsWhatEveryChosenKindCovers) {
    using K = ExportKind;
    // The span is the intersection of each kind's years. Terms cover 1880–2079, rest and work days
    // 1–9999, and observances and lunar dates 1901–2048. So terms with work days stay 1880–2079,
    // while the default set narrows to 1901–2048.
    EXPECT_EQ(ExportYearSpan(KindsOf({K::kTerms})), (YearSpan{1880, 2079}));
    EXPECT_EQ(ExportYearSpan(KindsOf({K::kRestDays, K::kWorkDays})), (YearSpan{1, 9999}));
    EXPECT_EQ(ExportYearSpan(KindsOf({K::kTerms, K::kWorkDays})), (YearSpan{1880, 2079}));
    EXPECT_EQ(ExportYearSpan(KindsOf({K::kObservances})), (YearSpan{1901, 2048}));
    EXPECT_EQ(ExportYearSpan(KindsOf({K::kLunar})), (YearSpan{1901, 2048}));
    EXPECT_EQ(ExportYearSpan(DefaultExportKinds()), (YearSpan{1901, 2048}));
}

TEST(ExportKinds, CalendarNameListsKindsUnlessDefault) {
    using K = ExportKind;
    // The default set gives the bare name. Any other set adds a full-width colon and the kind
    // titles joined by 、 in a fixed order, here 休, 班, then 农历日期, whatever order they were passed
    // in.
    EXPECT_EQ(ExportCalendarName(DefaultExportKinds()), "Lumeo 农历");
    EXPECT_EQ(ExportCalendarName(KindsOf({K::kTerms})), "Lumeo 农历：节气");
    EXPECT_EQ(ExportCalendarName(KindsOf({K::kLunar, K::kWorkDays, K::kRestDays})), "Lumeo 农历：休、班、农历日期");
    EXPECT_EQ(ExportCalendarName(KindsOf({K::kWorkDays})), "Lumeo 农历：班");
}

TEST(ExportIdentity, DerivesTheUidDomainFromTheApplicationId) {
    // The dot-separated parts are reversed and lower-cased; a name with no dots is only
    // lower-cased.
    EXPECT_EQ(UidDomainOf("org.example.Lumeo"), "lumeo.example.org");
    EXPECT_EQ(UidDomainOf("Lumeo"), "lumeo");
    const ExportIdentity identity = ExportIdentityOf("8.1.0", "org.example.Lumeo");
    EXPECT_EQ(identity.prodId, "-//Lumeo//lumeo-cal 8.1.0//ZH");
    EXPECT_EQ(identity.uidDomain, "lumeo.example.org");
    EXPECT_EQ(ExportFileName({2026, 2027}), "Lumeo-农历-2026-2027.ics");
}

TEST(ExportEvents, TermsAreUtcMomentsWithTheirBeijingTime) {
    const std::vector<IcsEvent> events = Events(2014, 2015, KindsOf({ExportKind::kTerms}));
    // Two years of 24 solar terms each give 48 events.
    ASSERT_EQ(events.size(), 48u);
    const IcsEvent& minorCold = events.front();  // 小寒, 2014-01-05 18:24 in Beijing
    EXPECT_EQ(minorCold.summary, "小寒");
    EXPECT_FALSE(minorCold.allDay);
    EXPECT_EQ(minorCold.uid, "term-20140105@lumeo.example.org");
    EXPECT_EQ(minorCold.category, "节气");
    const DateTimeParts utc = SplitDateTime(minorCold.start);
    // Beijing is eight hours ahead of UTC, so 18:24 there is 10:24 UTC on the same date.
    EXPECT_EQ((std::vector<int>{utc.year, utc.month, utc.day, utc.hour, utc.minute}),
              (std::vector<int>{2014, 1, 5, 10, 24}));
    char beijing[64];
    // The seconds come from the event's own start, since the description also shows them.
    std::snprintf(beijing, sizeof beijing, "北京时间 2014-01-05 18:24:%02d", utc.second);
    EXPECT_EQ(minorCold.description, beijing);
    EXPECT_EQ(events.back().summary, "冬至");
    EXPECT_EQ(SplitDateTime(events.back().start).year, 2015);
}

// A clock five hours behind UTC all year.
class FiveHoursBehindUtc final : public TermZone {
  public:
    // China Standard Time is UTC+8, so a clock five hours behind UTC is thirteen hours behind
    // Beijing.
    DateTime LocalFromChina(DateTime chinaMoment) const override { return AddSeconds(chinaMoment, -13 * 3600); }
    DateTime ChinaFromLocal(DateTime localMoment) const override { return AddSeconds(localMoment, 13 * 3600); }
};

TEST(ExportEvents, TermsAddTheReadersTimeWhenItsClockDiffers) {
    const FiveHoursBehindUtc zone;
    const ExportRequest request{{2026, 2026}, KindsOf({ExportKind::kTerms}), nullptr, &zone};
    const std::vector<IcsEvent> events = ExportEvents(request, kDomain);
    ASSERT_EQ(events.size(), 24u);
    // 立春 2026-02-04 04:02 in Beijing is 02-03 15:02 five hours behind UTC; the instant stays UTC.
    const IcsEvent& springBegins = events[2];
    EXPECT_EQ(springBegins.summary, "立春");
    // The first 13 characters are the date, T, hour and minute: 04:02 in Beijing minus eight hours
    // gives 20:02 UTC on 02-03.
    EXPECT_EQ(IcsUtcDateTime(springBegins.start).substr(0, 13), "20260203T2002");
    // In UTF-8 the four Chinese characters take 12 bytes, and with the 17 of the date and time
    // this makes 29, so the seconds are left out of the comparison.
    EXPECT_EQ(springBegins.description.substr(0, springBegins.description.find('\n')).substr(0, 29),
              "北京时间 2026-02-04 04:02");
    const std::string local = springBegins.description.substr(springBegins.description.find('\n') + 1);
    EXPECT_EQ(local.substr(0, 29), "本地时间 2026-02-03 15:02");
    // On Beijing's clock the one line alone.
    const ExportRequest beijing{{2026, 2026}, KindsOf({ExportKind::kTerms}), nullptr, &ChinaStandardTime()};
    // When the reader's clock is Beijing's, the local time would repeat the first line, so no
    // second line is added.
    for (const IcsEvent& event : ExportEvents(beijing, kDomain)) {
        EXPECT_EQ(event.description.find('\n'), std::string::npos) << event.description;
    }
}

TEST(ExportEvents, FestivalsAreThePanelsNamesOneEventEachTheTraditionalOnesApart) {
    using K = ExportKind;
    const std::vector<IcsEvent> events = Events(2014, 2014, KindsOf({K::kFestivals, K::kObservances}));
    // One event per name on the day, in the order the names appear.
    EXPECT_EQ(SummariesOn(events, 2014, 10, 1), (std::vector<std::string>{"国庆节", "国际音乐日", "国际老人节"}));
    // The traditional festival (重阳节 on 九月初九) first: its kind comes first.
    EXPECT_EQ(SummariesOn(events, 2014, 10, 2), (std::vector<std::string>{"重阳节", "国际和平与民主自由斗争日"}));
    // The lunar festival (腊月廿五), the anniversaries one by one, then the day label.
    EXPECT_EQ(SummariesOn(events, 2014, 1, 25),
              (std::vector<std::string>{"上帝下界之辰", "彭斯诞辰", "弗吉尼亚·伍尔夫诞辰", "毛姆诞辰", "四九第八天"}));
    EXPECT_EQ(SummariesOn(events, 2014, 6, 14), (std::vector<std::string>{"入梅"}));
    EXPECT_EQ(SummariesOn(events, 2014, 7, 18), (std::vector<std::string>{"初伏第一天"}));
    EXPECT_EQ(SummariesOn(events, 2014, 12, 22), (std::vector<std::string>{"普契尼诞辰", "初九第一天"}));
    const auto music =
        std::find_if(events.begin(), events.end(), [](const IcsEvent& e) { return e.summary == "国际音乐日"; });
    ASSERT_NE(music, events.end());
    EXPECT_TRUE(music->allDay);
    // Festival uids carry both the date and the name, so several festivals on one day stay
    // distinct.
    EXPECT_EQ(music->uid, "festival-20141001-国际音乐日@lumeo.example.org");
    EXPECT_EQ(music->category, "纪念日与其他");
    const auto national =
        std::find_if(events.begin(), events.end(), [](const IcsEvent& e) { return e.summary == "国庆节"; });
    ASSERT_NE(national, events.end());
    EXPECT_EQ(national->category, "传统节日");
}

TEST(ExportEvents, TraditionalFestivalsAreTheGridsThirteenAndTheLunarTablesFew) {
    using K = ExportKind;
    const std::vector<IcsEvent> events = Events(2026, 2026, KindsOf({K::kFestivals}));
    std::vector<std::string> names;
    for (const IcsEvent& event : events) names.push_back(IcsDate(event.start) + " " + event.summary);
    // The thirteen, and 上巳节, 中元节 and 下元节 (the table has no 寒食节).
    const std::vector<std::string> expected = {
        "20260101 元旦",   "20260126 腊八节", "20260210 小年",   "20260216 除夕",   "20260217 春节", "20260303 元宵节",
        "20260405 清明节", "20260419 上巳节", "20260501 劳动节", "20260619 端午节", "20260819 七夕", "20260827 中元节",
        "20260925 中秋节", "20261001 国庆节", "20261018 重阳节", "20261123 下元节",
    };
    // The thirteen plus three from the lunar table, sixteen in all, in date order.
    EXPECT_EQ(names, expected);
    // The others: everything the panel names on those days and no traditional festival.
    const std::vector<IcsEvent> others = Events(2026, 2026, KindsOf({K::kObservances}));
    EXPECT_GT(others.size(), 300u);
    for (const IcsEvent& event : others) {
        // No observance repeats a traditional festival on the same day.
        EXPECT_EQ(std::find(names.begin(), names.end(), IcsDate(event.start) + " " + event.summary), names.end());
    }
}

TEST(ExportEvents, DaysOffCountTheirBreakAndWorkingDaysNameIt) {
    using K = ExportKind;
    const std::vector<IcsEvent> rest = Events(2026, 2026, KindsOf({K::kRestDays}));
    const std::vector<IcsEvent> work = Events(2026, 2026, KindsOf({K::kWorkDays}));
    // A rest day reads name, 假期, then its place in the break over the break's length: the nine
    // days run from 02-15 to 02-23.
    EXPECT_EQ(SummariesOn(rest, 2026, 2, 15), (std::vector<std::string>{"春节 假期 第1天/共9天"}));
    EXPECT_EQ(SummariesOn(rest, 2026, 2, 23), (std::vector<std::string>{"春节 假期 第9天/共9天"}));
    EXPECT_EQ(SummariesOn(work, 2026, 2, 14), (std::vector<std::string>{"春节 调休上班"}));
    EXPECT_EQ(SummariesOn(work, 2026, 2, 15), (std::vector<std::string>{}));
    for (const IcsEvent& event : rest) EXPECT_EQ(event.category, "休");
    for (const IcsEvent& event : work) EXPECT_EQ(event.category, "班");
    // Both kinds together are the marked days, each once.
    const std::vector<IcsEvent> both = Events(2026, 2026, KindsOf({K::kRestDays, K::kWorkDays}));
    EXPECT_EQ(both.size(), rest.size() + work.size());
    // Together the two kinds give one event per marked day, with no day counted as both.
    EXPECT_EQ(both.size(), HolidayCalendar().MarkedDays(20260101, 20261231).size());
    // A break that starts in the year before counts from its own first day.
    EXPECT_EQ(SummariesOn(Events(2023, 2023, KindsOf({K::kRestDays})), 2023, 1, 1),
              (std::vector<std::string>{"元旦 假期 第2天/共3天"}));
}

TEST(ExportEvents, HolidaysAreTheMarkedDaysWithTheUsersFile) {
    using K = ExportKind;
    // The user's file marks 02-09 as a rest day named 除夕 and clears the built-in mark on 02-10
    // with a dash. 02-09 becomes a one-day break of its own, and the spring break now starts on
    // 02-11 with seven days instead of eight.
    const HolidayFile file = ParseHolidayFile("2024-02-09 休 除夕\n2024-02-10 -\n");
    const std::vector<IcsEvent> events = Events(2024, 2024, KindsOf({K::kRestDays, K::kWorkDays}), &file.calendar);
    const std::vector<MarkedDay> marked = file.calendar.MarkedDays(20240101, 20241231);
    ASSERT_EQ(events.size(), marked.size());
    EXPECT_EQ(SummariesOn(events, 2024, 2, 4), (std::vector<std::string>{"春节 调休上班"}));
    EXPECT_EQ(SummariesOn(events, 2024, 2, 9), (std::vector<std::string>{"除夕 假期 第1天/共1天"}));
    EXPECT_TRUE(SummariesOn(events, 2024, 2, 10).empty());
    EXPECT_EQ(SummariesOn(events, 2024, 2, 11), (std::vector<std::string>{"春节 假期 第1天/共7天"}));
    // Rest and work days share the holiday- uid prefix.
    EXPECT_EQ(events.front().uid, "holiday-20240101@lumeo.example.org");
    // Without a calendar, the built-in table.
    EXPECT_EQ(SummariesOn(Events(2024, 2024, KindsOf({K::kRestDays})), 2024, 2, 10),
              (std::vector<std::string>{"春节 假期 第1天/共8天"}));
}

TEST(ExportEvents, LunarDaysNameLeapMonthsAndCoverTheRangeEnds) {
    const std::vector<IcsEvent> events = Events(2014, 2014, KindsOf({ExportKind::kLunar}));
    // One event for each of 2014's 365 days.
    EXPECT_EQ(events.size(), 365u);
    EXPECT_EQ(SummariesOn(events, 2014, 10, 23), (std::vector<std::string>{"九月三十"}));
    EXPECT_EQ(SummariesOn(events, 2014, 10, 24), (std::vector<std::string>{"闰九月初一"}));
    EXPECT_EQ(SummariesOn(events, 2014, 10, 25), (std::vector<std::string>{"闰九月初二"}));
    // 1901 starts on 02-19, the lunar calendar's first day; 2048 runs to 12-31.
    const std::vector<IcsEvent> first = Events(1901, 1901, KindsOf({ExportKind::kLunar}));
    // The 49 days from 01-01 to 02-18 come before the table's first day.
    EXPECT_EQ(first.size(), 365u - 49u);
    EXPECT_EQ(first.front().summary, "正月初一");
    EXPECT_EQ(first.front().uid, "lunar-19010219@lumeo.example.org");
    const std::vector<IcsEvent> last = Events(2048, 2048, KindsOf({ExportKind::kLunar}));
    // 2048 is a leap year, and every one of its 366 days has a lunar date.
    EXPECT_EQ(last.size(), 366u);
    EXPECT_EQ(IcsDate(last.back().start), "20481231");
}

TEST(ExportEvents, UidsAreUniqueAndEveryKindKeepsItsYears) {
    const ExportKinds all = KindsOf({ExportKind::kTerms, ExportKind::kFestivals, ExportKind::kObservances,
                                     ExportKind::kRestDays, ExportKind::kWorkDays, ExportKind::kLunar});
    const std::vector<IcsEvent> events = Events(2047, 2048, all);
    std::set<std::string> uids;
    // insert returns false in second for a uid already in the set.
    for (const IcsEvent& event : events) EXPECT_TRUE(uids.insert(event.uid).second) << event.uid;
    // Years past a kind's table give that kind nothing rather than made-up days.
    const std::vector<IcsEvent> beyond = Events(2079, 2080, all);
    // Only 2079 lies inside the terms' span, giving 24, and neither year has lunar dates.
    EXPECT_EQ(std::count_if(beyond.begin(), beyond.end(), [](const IcsEvent& e) { return e.category == "节气"; }), 24);
    EXPECT_EQ(std::count_if(beyond.begin(), beyond.end(), [](const IcsEvent& e) { return e.category == "农历日期"; }),
              0);
}

TEST(ExportMissing, NamesYearsWithoutHolidayDataAndKindsWithoutEvents) {
    using K = ExportKind;
    const HolidayCalendar builtIn;
    // The built-in table has data through 2026. Consecutive missing years join with a hyphen, and
    // separate runs with a comma and a space.
    EXPECT_EQ(YearsWithoutHolidays(builtIn, {2025, 2026}), "");
    EXPECT_EQ(YearsWithoutHolidays(builtIn, {2026, 2027}), "2027");
    EXPECT_EQ(YearsWithoutHolidays(builtIn, {2020, 2029}), "2027-2029");
    // A calendar with a single 2028 day counts 2028 as covered.
    const HolidayCalendar filled({{20281001, DayKind::Rest, "国庆节"}});
    EXPECT_EQ(YearsWithoutHolidays(filled, {2026, 2030}), "2027, 2029-2030");

    EXPECT_EQ(MissingHolidaysNote(builtIn, {2026, 2027}, DefaultExportKinds()),
              "2027年放假安排尚未收录（可在 holidays.txt 中补充）");
    EXPECT_EQ(MissingHolidaysNote(builtIn, {2026, 2027}, KindsOf({K::kWorkDays})),
              "2027年放假安排尚未收录（可在 holidays.txt 中补充）");
    // The note appears only when rest or work days are chosen and some year in the span lacks
    // data.
    EXPECT_EQ(MissingHolidaysNote(builtIn, {2026, 2027}, KindsOf({K::kTerms, K::kFestivals})), "");
    EXPECT_EQ(MissingHolidaysNote(builtIn, {2025, 2026}, DefaultExportKinds()), "");

    const ExportKinds chosen = KindsOf({K::kTerms, K::kRestDays, K::kWorkDays});
    // 2027 has solar terms but no holiday data, so only the rest and work kinds come back empty.
    EXPECT_EQ(KindsWithoutEvents(chosen, Events(2027, 2027, chosen)), KindsOf({K::kRestDays, K::kWorkDays}));
    EXPECT_EQ(KindsWithoutEvents(chosen, Events(2026, 2026, chosen)), ExportKinds());
    EXPECT_EQ(KindsWithoutEvents(KindsOf({K::kWorkDays}), {}), KindsOf({K::kWorkDays}));
    EXPECT_EQ(ExportKindTitles(KindsOf({K::kObservances, K::kWorkDays})), "纪念日与其他、班");
}

TEST(ExportKept, RollsFromThisYearToTheNextWithinTheLunarYears) {
    // The kept span is this year and the next, clamped to the lunar years 1901–2048: 2060 clamps
    // to 2048, and 1890 becomes 1901–1902.
    EXPECT_EQ(KeptCalendarYears(2026), (YearSpan{2026, 2027}));
    EXPECT_EQ(KeptCalendarYears(2027), (YearSpan{2027, 2028}));
    EXPECT_EQ(KeptCalendarYears(2048), (YearSpan{2048, 2048}));
    EXPECT_EQ(KeptCalendarYears(2060), (YearSpan{2048, 2048}));
    EXPECT_EQ(KeptCalendarYears(1890), (YearSpan{1901, 1902}));
}

TEST(ExportCalendar, IsTheSameTextForTheSameStamp) {
    const ExportRequest request{{2024, 2024}, DefaultExportKinds(), nullptr};
    const ExportIdentity identity = ExportIdentityOf("8.1.0", "org.example.Lumeo");
    const DateTime stamp = MakeDateTime(2026, 12, 14, 5, 0, 0);
    // A fixed stamp makes the text repeatable; it is written as a UTC DTSTAMP, and lines end in
    // CRLF.
    const std::string text = ExportCalendar(request, identity, stamp);
    EXPECT_EQ(ExportCalendar(request, identity, stamp), text);
    EXPECT_NE(text.find("\r\nDTSTAMP:20261214T050000Z\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nX-WR-CALNAME:Lumeo 农历\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lumeo
