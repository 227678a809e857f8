#include "notes/note_text.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

TEST(RemoveSpacesTest, DropsHalfAndFullWidthSpacesAnywhereAndKeepsBreaksAndTabs) {
    const std::pair<std::string, std::string> cases[] = {
        {" a b ", "ab"},
        {"\xE3\x80\x80便\xE3\x80\x80签\xE3\x80\x80", "便签"},
        {"a\tb\r\nc\nd", "a\tb\r\nc\nd"},
        {"  \xE3\x80\x80 ", ""},
        {"", ""},
        {"\xE3\x80\x81", "\xE3\x80\x81"},  // the ideographic comma is not a space
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(RemoveSpaces(text), expected) << text;
        EXPECT_EQ(IsBlankNote(text), expected.empty()) << text;
    }
}

TEST(TimeStampTest, KeepsTheLeadingZeroOfEveryField) {
    const DateTime moment = MakeDateTime(2014, 3, 5, 9, 4, 3);
    EXPECT_EQ(TimeStamp(moment), "20140305090403");
    EXPECT_EQ(TimeStampNumber(moment), 20140305090403LL);
    EXPECT_EQ(TimeStampNumber(MakeDateTime(2026, 12, 31, 23, 59, 59)), 20261231235959LL);
}

}  // namespace
}  // namespace lumeo
