#pragma once
// The double-hours of the almanac window's hour box, and the moments the date
// box and the hour box choose together.

#include <array>
#include <string_view>

#include "calendar/date_time.h"

namespace lumeo {

// The hour box's items in order; item i (from 0) carries the value i + 1.
inline constexpr std::array<std::string_view, 12> kHourChoices = {
    "子时[23点-1点]",  "丑时[1点-3点]",   "寅时[3点-5点]",   "卯时[5点-7点]",   "辰时[7点-9点]",   "巳时[9点-11点]",
    "午时[11点-13点]", "未时[13点-15点]", "申时[15点-17点]", "酉时[17点-19点]", "戌时[19点-21点]", "亥时[21点-23点]",
};

// The even hour an item value 1..12 stands for: 0 for 子时, 2 for 丑时, ..., 22 for 亥时.
constexpr int HourOfChoice(int value) {
    return (value - 1) * 2;
}

// The item index (from 0) of the double-hour containing `hour` 0..23: 23 and 0 give 子时.
constexpr int ChoiceIndexOfHour(int hour) {
    return (hour + 1) / 2 % 12;
}

static_assert(HourOfChoice(1) == 0 && HourOfChoice(12) == 22);
static_assert(ChoiceIndexOfHour(23) == 0 && ChoiceIndexOfHour(0) == 0 && ChoiceIndexOfHour(1) == 1 &&
              ChoiceIndexOfHour(22) == 11);

// The chosen day at the item's even hour, with the minute and second of `now`.
DateTime ChosenMoment(int year, int month, int day, int choiceValue, DateTime now);

}  // namespace lumeo
