#include "almanac/rules/month_rule.h"

#include "calendar/text.h"

namespace lumeo {
namespace {

// True when `day` is one of the two-character names written together in `entry`.
bool HasGanZhiName(std::string_view entry, GanZhi day) {
    if (day.empty()) return false;
    while (!entry.empty()) {
        const std::string_view stem = CharAt(entry, 0);
        entry.remove_prefix(stem.size());
        const std::string_view branch = CharAt(entry, 0);
        entry.remove_prefix(branch.size());
        if (stem == day.stemName() && branch == day.branchName()) return true;
    }
    return false;
}

// True when `ch` is one of the characters of `entry`.
bool HasChar(std::string_view entry, std::string_view ch) {
    return !ch.empty() && CharIndexIn(entry, ch) >= 0;
}

}  // namespace

bool RuleHolds(const MonthRule& rule, int lunarMonth, GanZhi day) {
    if (lunarMonth < 1 || lunarMonth > 12) return false;
    const std::string_view entry = rule.entries[lunarMonth - 1];
    switch (KindInMonth(rule.kind, lunarMonth)) {
        case MatchKind::kDayBranch:
            return !day.empty() && entry == day.branchName();
        case MatchKind::kDayStem:
            return !day.empty() && entry == day.stemName();
        case MatchKind::kGanZhiName:
            return HasGanZhiName(entry, day);
        case MatchKind::kBranchInEntry:
            return HasChar(entry, day.branchName());
        default:
            return false;
    }
}

std::string ApplyingRuleNames(std::span<const MonthRule> rules, int lunarMonth, GanZhi day) {
    std::string names;
    for (const MonthRule& rule : rules) {
        if (RuleHolds(rule, lunarMonth, day)) names += rule.name;
    }
    return names;
}

}  // namespace lumeo
