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

TEST(Text, DecodesOneWellFormedCharacterAndRefusesTheRest) {
    const struct {
        std::string_view bytes;
        std::size_t length;
        char32_t point;
    } kCases[] = {
        {"A", 1, U'A'},
        {"\xC2\x80", 2, 0x80},                 // the smallest two-byte form
        {"历x", 3, U'历'},                      // only the first character counts
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},   // the last code point
        {"", 0, 0},
        {"\x80", 0, 0},                         // a stray continuation
        {"\xC0\xAF", 0, 0},                     // overlong forms
        {"\xE0\x9F\xBF", 0, 0},
        {"\xF0\x8F\xBF\xBF", 0, 0},
        {"\xED\xA0\x80", 0, 0},                 // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},             // past U+10FFFF
        {"\xE5\x8E", 0, 0},                     // cut short
        {"\xE5\x41\x86", 0, 0},                 // a missing continuation
    };
    for (const auto& c : kCases) {
        char32_t point = 0;
        EXPECT_EQ(DecodeUtf8Char(c.bytes, point), c.length) << c.bytes;
        if (c.length > 0) {
            EXPECT_EQ(point, c.point) << c.bytes;
        }
    }
}

TEST(Text, ReplacesEveryOccurrenceOnce) {
    EXPECT_EQ(ReplaceAll("%M%D %M", "%M", "正月"), "正月%D 正月");
    EXPECT_EQ(ReplaceAll("aa", "a", "aa"), "aaaa");
}

}  // namespace
}  // namespace lumeo
