#pragma once
// Relations of the day's stems and branches: life stages (十二长生), hidden
// stems (地支暗藏), the year's three killings (三煞), the day branch's clash,
// harm and punishment, and the lucky spirits' directions.

#include <string>

#include "calendar/stem_branch.h"

namespace lumeo {

// The blank-padded stage name of the stem at the branch.
std::string LifeStage(Stem stem, Branch branch);

// The branch's hidden stems, three characters wide.
std::string HiddenStems(Branch branch);

// The direction of the three killings in a year of that branch.
std::string ThreeShaDirection(Branch yearBranch);

// The clash, harm and punishment of a day branch.
std::string DayClashHarmText(Branch dayBranch);

// 喜神, 福神 and 财神 directions of a day stem in one text.
std::string SpiritDirections(Stem dayStem);

}  // namespace lumeo
