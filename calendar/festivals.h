#pragma once
// Calendar vocabulary: festival and anniversary tables keyed by "MMDD",
// Chinese year numerals, weekday names, and the 太岁, day-clash and 旬空 texts.
// Every lookup returns an empty text when there is nothing to show.

#include <string>
#include <string_view>

#include "calendar/stem_branch.h"

namespace lumeo {

std::string FestivalKey(int month, int day);  // "0305" for March 5
std::string GregorianFestival(std::string_view key);
std::string LunarFestival(std::string_view key);  // lunar month and day
// The short name of a major festival on that key (元旦, 春节, 中秋节 ...), as
// the month grid writes it in a cell; empty for any other day.
std::string GregorianMajorFestival(std::string_view key);
std::string LunarMajorFestival(std::string_view key);  // lunar month and day
// The festival text with a major festival named as the grid names it: 新年 is
// 春节, 国际劳动节 is 劳动节, and 小年 stands before 洗灶日.
std::string GregorianFestivalMajorNamed(std::string_view key);
std::string LunarFestivalMajorNamed(std::string_view key);  // lunar month and day
std::string Anniversary(std::string_view key);
std::string ChineseNumerals(std::string_view digits);  // "2014" -> "二○一四"
std::string WeekdayName(int weekday);                  // 1 = Sunday .. 7 = Saturday
std::string TaiSuiText(Branch yearBranch);
std::string DayClashText(Branch dayBranch);
std::string XunKongText(GanZhi day);

}  // namespace lumeo
