#include "weather/weather_retry.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

TEST(WeatherRetry, FailuresInARowDoubleTheirPeriodUpToHalfAnHour) {
    WeatherRetry retry;
    const std::int64_t expected[] = {3000,   6000,   12000,  24000,   48000,           96000,
                                     192000, 384000, 768000, 1536000, kLongestRetryMs, kLongestRetryMs};
    for (const std::int64_t period : expected) {
        EXPECT_EQ(retry.Failed(3000), period);
        EXPECT_EQ(retry.FirstFailure(), period == 3000);
    }
    for (int i = 0; i < 100; ++i) retry.Failed(3000);  // a long outage stays at the cap
    EXPECT_EQ(retry.Failed(3000), kLongestRetryMs);
}

TEST(WeatherRetry, EachFailureStartsFromItsOwnPeriodAndAGoodRunStartsOver) {
    WeatherRetry retry;
    EXPECT_EQ(retry.Failed(30000), 30000);  // offline
    EXPECT_EQ(retry.Failed(10000), 20000);  // city not found, the second failure in a row
    EXPECT_EQ(retry.Failed(3000), 12000);   // a bad page, the third
    EXPECT_FALSE(retry.FirstFailure());
    retry.Succeeded();
    EXPECT_EQ(retry.Failed(3000), 3000);
    EXPECT_TRUE(retry.FirstFailure());
}

}  // namespace
}  // namespace lumeo
