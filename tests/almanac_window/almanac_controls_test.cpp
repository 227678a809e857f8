#include <gtest/gtest.h>

#include "almanac_window/hour_choices.h"
#include "almanac_window/window_placement.h"

namespace lumeo {
namespace {

TEST(HourChoices, ChooseTheItemsEvenHourWithTheClocksMinuteAndSecond) {
    const DateTime now = MakeDateTime(2014, 10, 2, 1, 47, 12);
    EXPECT_EQ(ChosenMoment(2014, 10, 2, 1, now), MakeDateTime(2014, 10, 2, 0, 47, 12));
    EXPECT_EQ(ChosenMoment(2014, 10, 5, 2, now), MakeDateTime(2014, 10, 5, 2, 47, 12));
    EXPECT_EQ(ChosenMoment(2048, 12, 31, 12, now), MakeDateTime(2048, 12, 31, 22, 47, 12));
}

TEST(HourChoices, SelectTheDoubleHourContainingEachClockHour) {
    constexpr int kExpected[24] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 0};
    for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(ChoiceIndexOfHour(hour), kExpected[hour]) << hour;
    for (int value = 1; value <= 12; ++value) EXPECT_EQ(HourOfChoice(value), 2 * value - 2);
}

TEST(AlmanacWindowPlace, SitsLeftOfTheMainWindowCentredOnTheScreenHeight) {
    const WindowPlace place = AlmanacWindowPlace(1000, 1080, 880, 600);
    EXPECT_EQ(place.left, 119);
    EXPECT_EQ(place.top, 240);
    EXPECT_EQ(AlmanacWindowPlace(500, 767, 880, 600).top, 83);  // 167 / 2, truncated
    EXPECT_EQ(AlmanacWindowPlace(500, 500, 880, 600).top, -50);
}

}  // namespace
}  // namespace lumeo
