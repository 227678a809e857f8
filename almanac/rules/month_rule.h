#pragma once
// A day rule keyed by the lunar month: twelve entries, one per lunar month
// 1..12, and a name that applies to a day matching the entry of its month.
// Shared by the inauspicious stars and the auspicious spirits of the almanac.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calendar/sexagenary.h"

namespace lumeo {

enum class MatchKind {
    kDayBranch,             // the entry is the day's branch
    kDayStem,               // the entry is the day's stem
    kGanZhiName,            // the day's stem-branch name is one of the names written together in the entry
    kBranchInEntry,         // the day's branch is one of the entry's characters
    kBranchInMiddleMonths,  // months 2, 5, 8, 11 as kDayBranch, the other months as kDayStem
    kStemInMonths2And8,     // months 2 and 8 as kDayStem, the other months as kDayBranch
};

struct MonthRule {
    std::string_view name;  // appended verbatim, its own trailing blank included
    MatchKind kind;
    std::array<std::string_view, 12> entries;  // lunar months 1..12
};

// The kind a rule applies in `lunarMonth` (1..12): the month-switching kinds resolve to stem or branch.
constexpr MatchKind KindInMonth(MatchKind kind, int lunarMonth) {
    switch (kind) {
        case MatchKind::kBranchInMiddleMonths:
            return lunarMonth % 3 == 2 ? MatchKind::kDayBranch : MatchKind::kDayStem;
        case MatchKind::kStemInMonths2And8:
            return lunarMonth == 2 || lunarMonth == 8 ? MatchKind::kDayStem : MatchKind::kDayBranch;
        default:
            return kind;
    }
}

// True when the rule applies to `day` in `lunarMonth`; false for a month outside 1..12.
bool RuleHolds(const MonthRule& rule, int lunarMonth, GanZhi day);

// The names of the rules that apply, in table order, written one after another.
std::string ApplyingRuleNames(std::span<const MonthRule> rules, int lunarMonth, GanZhi day);

// --- Compile-time checks of rule tables -------------------------------------------------------

// Length in bytes of the character of `set` that `text` starts with; 0 when it starts with none.
template <std::size_t N>
constexpr std::size_t LeadingCharFrom(std::string_view text, const std::array<std::string_view, N>& set) {
    for (std::string_view ch : set) {
        if (text.starts_with(ch)) return ch.size();
    }
    return 0;
}

// True when `text` is exactly `count` characters, each taken from `set`.
template <std::size_t N>
constexpr bool IsCharsFrom(std::string_view text, const std::array<std::string_view, N>& set, int count) {
    for (int i = 0; i < count; ++i) {
        const std::size_t length = LeadingCharFrom(text, set);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return text.empty();
}

// True when `text` is one or two stem-branch names written together.
constexpr bool IsGanZhiNames(std::string_view text) {
    int names = 0;
    while (!text.empty()) {
        const std::size_t stem = LeadingCharFrom(text, kStems);
        if (stem == 0) return false;
        text.remove_prefix(stem);
        const std::size_t branch = LeadingCharFrom(text, kBranches);
        if (branch == 0) return false;
        text.remove_prefix(branch);
        ++names;
    }
    return names == 1 || names == 2;
}

// True when every entry has the form its kind compares: one stem, one branch, two branches or names.
constexpr bool IsWellFormed(const MonthRule& rule) {
    if (rule.name.empty() || !rule.name.ends_with(' ')) return false;
    for (int month = 1; month <= 12; ++month) {
        const std::string_view entry = rule.entries[month - 1];
        bool wellFormed = false;
        switch (KindInMonth(rule.kind, month)) {
            case MatchKind::kDayBranch:
                wellFormed = IsCharsFrom(entry, kBranches, 1);
                break;
            case MatchKind::kDayStem:
                wellFormed = IsCharsFrom(entry, kStems, 1);
                break;
            case MatchKind::kGanZhiName:
                wellFormed = IsGanZhiNames(entry);
                break;
            case MatchKind::kBranchInEntry:
                wellFormed = IsCharsFrom(entry, kBranches, 2);
                break;
            default:
                break;
        }
        if (!wellFormed) return false;
    }
    return true;
}

// --- The one rule listed under both headings ----------------------------------------------------

// 临日 counts among the inauspicious stars and among the auspicious spirits alike.
inline constexpr MonthRule kLinRiRule = {
    "临日 ", MatchKind::kDayBranch, {"午", "亥", "申", "丑", "戌", "卯", "子", "巳", "寅", "未", "辰", "酉"}};
static_assert(IsWellFormed(kLinRiRule));

}  // namespace lumeo
