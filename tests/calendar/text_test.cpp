#include "calendar/text.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

TEST(Text, CountsAndIndexesCodePoints) {
    EXPECT_EQ(CharCount("甲午年(马)"), 6u);
    EXPECT_EQ(CharAt("甲午年(马)", 3), "(");
    EXPECT_EQ(CharAt("甲午年(马)", 4), "马");
    EXPECT_EQ(CharAt("甲午", 2), "");
    EXPECT_EQ(CharIndexIn("子丑寅卯", "寅"), 2);
    EXPECT_EQ(CharIndexIn("子丑寅卯", "午"), -1);
}

TEST(Text, ReplacesEveryOccurrenceOnce) {
    EXPECT_EQ(ReplaceAll("%M%D %M", "%M", "正月"), "正月%D 正月");
    EXPECT_EQ(ReplaceAll("aa", "a", "aa"), "aaaa");
}

}  // namespace
}  // namespace lumeo
