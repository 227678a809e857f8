#pragma once
// The day officer (建除十二值星), what its day suits and forbids, and the
// Yang Gong taboo days (杨公忌日).

#include <array>
#include <string>
#include <string_view>

#include "calendar/stem_branch.h"

namespace lumeo {

// The twelve officers in cycle order.
inline constexpr std::array<std::string_view, 12> kOfficers = {"建", "除", "满", "平", "定", "执",
                                                               "破", "危", "成", "收", "开", "闭"};

// Position 1..12 of an officer in the cycle; 0 for any other text.
int OfficerNumber(std::string_view officer);

// One of 建 除 满 平 定 执 破 危 成 收 开 闭; empty for a month outside 1..12.
// lunarMonth: a leap month by its plain number; dayBranch: the day pillar's branch.
std::string DayOfficer(int lunarMonth, Branch dayBranch);

// The suits and forbids lists of an officer as page HTML; empty for anything but the twelve officers.
std::string OfficerAdvice(std::string_view officer);

// The taboo mark on the thirteen Yang Gong days (a leap month by its plain number), else empty.
std::string YangGongTaboo(int lunarMonth, int lunarDay);

}  // namespace lumeo
