#include "almanac/rules/lucky_hours.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "almanac/rules/month_rule.h"
#include "calendar/sexagenary.h"

namespace lumeo {
namespace {

// A labelled group of hours: one entry per day branch (子 first) or per day stem (甲 first).
template <std::size_t N>
struct HourGroup {
    std::string_view label;
    std::array<std::string_view, N> entries;
};

// clang-format off
constexpr std::array<HourGroup<12>, 9> kGroupsByBranch = {{
    {"明堂黄道时(", {"酉", "亥", "丑", "卯", "巳", "未", "酉", "亥", "丑", "卯", "巳", "未"}},  // 1
    {"金匮黄道时(", {"子", "寅", "辰", "午", "申", "戌", "子", "寅", "辰", "午", "申", "戌"}},  // 2
    {"天德黄道时(", {"丑", "卯", "巳", "未", "酉", "亥", "丑", "卯", "巳", "未", "酉", "亥"}},  // 3
    {"玉堂黄道时(", {"卯", "巳", "未", "酉", "亥", "丑", "卯", "巳", "未", "酉", "亥", "丑"}},  // 4
    {"司命黄道时(", {"午", "申", "戌", "子", "寅", "辰", "午", "申", "戌", "子", "寅", "辰"}},  // 5
    {"<br><br>           青龙黄道时(", {"申", "戌", "子", "寅", "辰", "午", "申", "戌", "子", "寅", "辰", "午"}},  // 6
    {"六合时(", {"丑", "子", "亥", "戌", "酉", "申", "未", "午", "巳", "辰", "卯", "寅"}},  // 7
    {"三合时(", {"申、辰", "巳、酉", "午、戌", "亥、未", "申、子", "酉、丑", "寅、戌", "亥、卯", "子、辰", "巳、丑", "寅、午", "卯、未"}},  // 8
    {"驿马时(", {"寅", "亥", "申", "巳", "寅", "亥", "申", "巳", "寅", "亥", "申", "巳"}},  // 9
}};

constexpr std::array<HourGroup<10>, 5> kGroupsByStem = {{
    {"<br><br>           八禄时(", {"寅", "卯", "巳", "午", "巳", "午", "申", "酉", "亥", "子"}},  // 10
    {"阳贵人时(", {"未", "申", "酉", "亥", "丑", "子", "丑", "寅", "卯", "巳"}},  // 11
    {"阴贵人时(", {"丑", "子", "亥", "酉", "未", "申", "未", "午", "巳", "卯"}},  // 12
    {"福星贵人时(", {"寅", "亥、丑", "戌、子", "酉", "申", "未", "午", "巳", "辰", "卯"}},  // 13
    {"天官贵人时(", {"酉", "申", "子", "亥", "卯", "寅", "午", "巳", "丑、未", "辰、戌"}},  // 14
}};
// clang-format on

constexpr std::string_view kHoursSeparator = "、";
constexpr std::string_view kGroupEnd = "时) ";

// True when `entry` is one branch or two branches joined by "、".
constexpr bool IsHourEntry(std::string_view entry) {
    const std::size_t separator = entry.find(kHoursSeparator);
    if (separator == std::string_view::npos) return IsCharsFrom(entry, kBranches, 1);
    return IsCharsFrom(entry.substr(0, separator), kBranches, 1) &&
           IsCharsFrom(entry.substr(separator + kHoursSeparator.size()), kBranches, 1);
}

template <std::size_t N>
constexpr bool IsWellFormedGroup(const HourGroup<N>& group) {
    return group.label.ends_with("(") && std::ranges::all_of(group.entries, IsHourEntry);
}

static_assert(std::ranges::all_of(kGroupsByBranch, IsWellFormedGroup<12>));
static_assert(std::ranges::all_of(kGroupsByStem, IsWellFormedGroup<10>));

template <std::size_t N, std::size_t Rows>
void AppendGroups(std::string& text, const std::array<HourGroup<N>, Rows>& groups, int index) {
    for (const HourGroup<N>& group : groups) {
        text += group.label;
        text += group.entries[index];
        text += kGroupEnd;
    }
}

}  // namespace

void LuckyHours::Compute(GanZhi day) {
    text_.clear();
    AppendGroups(text_, kGroupsByBranch, static_cast<int>(day.branch()));
    AppendGroups(text_, kGroupsByStem, static_cast<int>(day.stem()));
}

}  // namespace lumeo
