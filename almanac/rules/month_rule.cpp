#include "almanac/rules/month_rule.h"

#include "calendar/text.h"

namespace lumeo {
namespace {

// The first `count` characters of `text` (fewer when it is shorter).
std::string_view LeadingChars(std::string_view text, int count) {
    std::size_t length = 0;
    for (int i = 0; i < count && length < text.size(); ++i) length += CharAt(text.substr(length), 0).size();
    return text.substr(0, length);
}

// True when `name` is one of the two-character names written together in `entry`.
bool HasGanZhiName(std::string_view entry, std::string_view name) {
    while (!entry.empty()) {
        const std::string_view candidate = LeadingChars(entry, 2);
        if (candidate == name) return true;
        entry.remove_prefix(candidate.size());
    }
    return false;
}

// True when `ch` is one of the characters of `entry`.
bool HasChar(std::string_view entry, std::string_view ch) {
    return !ch.empty() && CharIndexIn(entry, ch) >= 0;
}

}  // namespace

bool RuleHolds(const MonthRule& rule, int lunarMonth, const DayPillar& day) {
    if (lunarMonth < 1 || lunarMonth > 12) return false;
    const std::string_view entry = rule.entries[lunarMonth - 1];
    switch (KindInMonth(rule.kind, lunarMonth)) {
        case MatchKind::kDayBranch:
            return entry == day.branch;
        case MatchKind::kDayStem:
            return entry == day.stem;
        case MatchKind::kGanZhiName:
            return HasGanZhiName(entry, day.ganZhi);
        case MatchKind::kBranchInEntry:
            return HasChar(entry, day.branch);
        default:
            return false;
    }
}

std::string ApplyingRuleNames(std::span<const MonthRule> rules, int lunarMonth, const DayPillar& day) {
    std::string names;
    for (const MonthRule& rule : rules) {
        if (RuleHolds(rule, lunarMonth, day)) names += rule.name;
    }
    return names;
}

}  // namespace lumeo
