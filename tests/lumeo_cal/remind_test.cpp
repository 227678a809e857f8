// lumeo-cal remind held against the reminder rule: a sample of lunar month-day
// pairs, ordinary and leap, and Gregorian dates, over ten years.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/reminder.h"
#include "tests/lumeo_cal/tool_run.h"

namespace lumeo {
namespace {

using test::Lines;
using test::RunTool;

std::string DayText(const CivilDay& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

std::vector<std::string> RuleDays(const ReminderRule& rule, CivilDay from, int count) {
    std::vector<std::string> days;
    for (const ReminderOccurrence& each : ReminderOccurrencesFrom(rule, from, count)) days.push_back(DayText(each.day));
    return days;
}

struct Pair {
    int month, day;
    bool leap;
};

TEST(LumeoCalRemind, MatchesTheRuleOverTenYears) {
    // Every leap month of 2020-2030 (闰四月 2020, 闰二月 2023, 闰六月 2025,
    // 闰五月 2028), 30ths that fall short, the first and last months.
    const Pair pairs[] = {{1, 1, false},  {1, 30, false}, {2, 10, true},   {2, 30, true},  {4, 15, true},
                          {4, 30, false}, {5, 5, true},   {6, 30, true},   {6, 30, false}, {8, 15, false},
                          {9, 9, false},  {11, 6, true},  {11, 30, false}, {12, 8, false}, {12, 30, false}};
    const CivilDay from{2020, 1, 1};
    for (const Pair& pair : pairs) {
        const std::string monthDay = std::to_string(pair.month) + "-" + std::to_string(pair.day);
        std::vector<std::string> arguments = {"remind", "--lunar", monthDay, "--from", "2020-01-01", "--count", "11"};
        if (pair.leap) arguments.push_back("--leap");
        const test::ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 0) << monthDay;
        const ReminderRule rule{ReminderDateKind::kLunar, pair.month, pair.day, pair.leap};
        const std::vector<std::string> expected = RuleDays(rule, from, 11);
        EXPECT_EQ(expected.size(), 11U);
        EXPECT_EQ(Lines(run.out), expected) << monthDay << (pair.leap ? " leap" : "");
    }
}

TEST(LumeoCalRemind, GregorianAndTheEndOfTheTables) {
    EXPECT_EQ(Lines(RunTool({"remind", "--solar", "02-29", "--from", "2023-03-01", "--count", "3"}).out),
              (std::vector<std::string>{"2024-02-29", "2025-02-28", "2026-02-28"}));
    const test::ToolRun end = RunTool({"remind", "--count", "4", "--lunar", "12-20", "--from", "2046-06-01"});
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(Lines(end.out), (std::vector<std::string>{"2047-01-15", "2048-02-03"}))
        << "春节 2047-01-26 and 2048-02-14; 腊月 of lunar 2048 falls in 2049, past the tables";
    EXPECT_EQ(Lines(end.out), RuleDays({ReminderDateKind::kLunar, 12, 20}, {2046, 6, 1}, 4));
}

TEST(LumeoCalRemind, BadArgumentsGiveTheUsage) {
    const std::vector<std::vector<std::string>> bad = {
        {"remind", "--lunar", "8-15", "--from", "2024-01-01"},
        {"remind", "--lunar", "8-15", "--count", "3"},
        {"remind", "--from", "2024-01-01", "--count", "3"},
        {"remind", "--lunar", "8-15", "--solar", "5-20", "--from", "2024-01-01", "--count", "3"},
        {"remind", "--lunar", "1-5", "--leap", "--from", "2024-01-01", "--count", "3"},
        {"remind", "--lunar", "8-31", "--from", "2024-01-01", "--count", "3"},
        {"remind", "--solar", "2-30", "--from", "2024-01-01", "--count", "3"},
        {"remind", "--solar", "5-20", "--leap", "--from", "2024-01-01", "--count", "3"},
        {"remind", "--lunar", "8.15", "--from", "2024-01-01", "--count", "3"},
        {"remind", "--lunar", "8-15", "--from", "2024-02-30", "--count", "3"},
        {"remind", "--lunar", "8-15", "--from", "2024-01-01", "--count", "0"},
        {"remind", "--lunar", "8-15", "--from", "2024-01-01", "--count", "-3"},
        {"remind", "--lunar", "8-15", "--from", "2024-01-01", "--count", "3x"},
        {"remind", "--lunar", "8-15", "--from", "2024-01-01", "--count"},
        {"remind", "--lunar", "8-15", "--from", "2024-01-01", "--count", "3", "--bogus", "1"},
    };
    for (const auto& arguments : bad) {
        const test::ToolRun run = RunTool(arguments);
        std::string joined;
        for (const std::string& each : arguments) joined += each + " ";
        EXPECT_EQ(run.exitCode, 2) << joined;
        EXPECT_TRUE(run.out.empty()) << joined;
    }
}

}  // namespace
}  // namespace lumeo
