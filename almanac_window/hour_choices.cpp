#include "almanac_window/hour_choices.h"

namespace lumeo {

DateTime ChosenMoment(int year, int month, int day, int choiceValue, DateTime now) {
    const DateTimeParts clock = SplitDateTime(now);
    return MakeDateTime(year, month, day, HourOfChoice(choiceValue), clock.minute, clock.second);
}

}  // namespace lumeo
