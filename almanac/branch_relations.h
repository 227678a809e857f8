#pragma once
// Relations of the day's stems and branches: life stages (十二长生), hidden
// stems (地支暗藏), the year's three killings (三煞), the day branch's clash,
// harm and punishment, and the lucky spirits' directions.

#include <string>
#include <string_view>

namespace lumeo {

// The blank-padded stage name of the stem at the branch; empty when either is not a stem or branch.
std::string LifeStage(std::string_view stem, std::string_view branch);

// The branch's hidden stems, three characters wide; empty for anything but the twelve branches.
std::string HiddenStems(std::string_view branch);

// yearAnimal: 1 (鼠) .. 12 (猪); empty outside that range.
std::string ThreeShaDirection(int yearAnimal);

// The clash, harm and punishment of a day branch; empty for anything but the twelve branches.
std::string DayClashHarmText(std::string_view dayBranch);

// 喜神, 福神 and 财神 directions of a day stem in one text; empty for anything but the ten stems.
std::string SpiritDirections(std::string_view dayStem);

}  // namespace lumeo
