#include "almanac/rules/month_rule.h"

#include "calendar/text.h"

namespace lumeo {
namespace {

// True when `day` is one of the two-character names written together in `entry`.
bool HasGanZhiName(std::string_view entry, GanZhi day) {
    while (!entry.empty()) {
        const std::string_view stem = CharAt(entry, 0);
        entry.remove_prefix(stem.size());
        const std::string_view branch = CharAt(entry, 0);
        entry.remove_prefix(branch.size());
        if (stem == StemName(day.stem()) && branch == BranchName(day.branch())) return true;
    }
    return false;
}

// True when `ch` is one of the characters of `entry`.
bool HasChar(std::string_view entry, std::string_view ch) {
    return CharIndexIn(entry, ch) >= 0;
}

}  // namespace

bool RuleHolds(const MonthRule& rule, int lunarMonth, GanZhi day) {
    if (lunarMonth < 1 || lunarMonth > 12) return false;
    const std::string_view entry = rule.entries[lunarMonth - 1];
    switch (KindInMonth(rule.kind, lunarMonth)) {
        case MatchKind::kDayBranch:
            return entry == BranchName(day.branch());
        case MatchKind::kDayStem:
            return entry == StemName(day.stem());
        case MatchKind::kGanZhiName:
            return HasGanZhiName(entry, day);
        case MatchKind::kBranchInEntry:
            return HasChar(entry, BranchName(day.branch()));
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
