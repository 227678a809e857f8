#include "notes/note_text.h"

#include <gtest/gtest.h>

namespace lumeo {
namespace {

TEST(TrimBlanksTest, DropsBlanksAtTheEndsAndKeepsTheUsersInnerBlanks) {
    const std::pair<std::string, std::string> cases[] = {
        {"买菜 buy vegetables", "买菜 buy vegetables"},
        {" a b ", "a b"},
        {"\xE3\x80\x80便\xE3\x80\x80签\xE3\x80\x80", "便\xE3\x80\x80签"},
        {"\r\n\t第一行\n  第二行\t\n", "第一行\n  第二行"},
        {"  \xE3\x80\x80 \n", ""},
        {"", ""},
        {"\xE3\x80\x81", "\xE3\x80\x81"},  // the ideographic comma is not a blank
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TrimBlanks(text), expected) << text;
}

TEST(TimeStampTest, KeepsTheLeadingZeroOfEveryField) {
    const DateTime moment = MakeDateTime(2014, 3, 5, 9, 4, 3);
    EXPECT_EQ(TimeStamp(moment), "20140305090403");
    EXPECT_EQ(TimeStampNumber(moment), 20140305090403LL);
    EXPECT_EQ(TimeStampNumber(MakeDateTime(2026, 12, 31, 23, 59, 59)), 20261231235959LL);
}

}  // namespace
}  // namespace lumeo
