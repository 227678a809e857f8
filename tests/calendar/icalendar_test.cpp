/*
 * Tests the iCalendar writer: text escaping, line folding, date formatting, whole-calendar output,
 * and the comparison that ignores stamps. Folded output is checked in two ways. Pieces splits it
 * into physical CRLF-terminated lines so their octet lengths and first bytes can be inspected.
 * Unfolded rejoins continuation lines so the logical content can be compared with what went in.
 * StartsInsideCharacter flags a piece whose first content octet is a UTF-8 continuation byte,
 * which is how a fold through the middle of a character would show.
 */
#include "calendar/icalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumeo {
namespace {

// The content lines of `text`, each unfolded: a CRLF followed by one blank joins two pieces.
std::vector<std::string> Unfolded(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Scanning stops at the last CRLF, so any text after it without a terminator is dropped and
    // only complete lines are returned.
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        const std::string piece = text.substr(at, end - at);
        // A piece beginning with a space continues the previous line. The space is the fold marker
        // and is removed, so "ab" folded as "a" CRLF " b" comes back as "ab".
        if (!piece.empty() && piece[0] == ' ') {
            lines.back() += piece.substr(1);
        } else {
            lines.push_back(piece);
        }
        // Skips the two octets of the CRLF.
        at = end + 2;
    }
    return lines;
}

// The physical lines of `text` (split at CRLF, which must end it).
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    // Each iteration cuts from `at` to the next CRLF and then moves past it, so after the loop
    // `at` sits just past the last CRLF.
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
        pieces.push_back(text.substr(at, end - at));
    }
    // If the text does not end in CRLF, `at` stops short of the size and the trailing octets are
    // missing from the result, so this expectation reports them.
    EXPECT_EQ(at, text.size()) << "every line ends in CRLF";
    return pieces;
}

// Checks the first content octet, skipping the fold space on continuation pieces. An octet whose
// top two bits are 10 (0x80-0xBF) is a UTF-8 continuation byte, meaning a character was split. An
// empty piece, or a continuation holding only its space, gives false.
bool StartsInsideCharacter(const std::string& piece, bool continuation) {
    const std::size_t first = continuation ? 1 : 0;
    return piece.size() > first && (static_cast<unsigned char>(piece[first]) & 0xC0) == 0x80;
}

// Comma, semicolon and backslash gain a backslash. Each line-break form (CRLF counted once, LF,
// CR) becomes backslash-n. Tab is kept, while other control octets including NUL and DEL are
// removed. Each octet of malformed UTF-8 becomes one three-octet sequence, and well-formed
// multi-octet characters pass through unchanged.
TEST(IcsText, EscapesAsTextValuesRequire) {
    const struct {
        std::string_view in;
        std::string_view out;
    } cases[] = {
        {"春节", "春节"},
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"line\r\nnext\nthird\rfourth", "line\\nnext\\nthird\\nfourth"},
        {"tab\there", "tab\there"},
        {std::string_view("bell\x07 nul\0!", 11), "bell nul!"},
        {"del\x7F", "del"},
        {"bad \xE5\x9B caught", "bad \xEF\xBF\xBD\xEF\xBF\xBD caught"},  // a cut-off character
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                        // an overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},        // a surrogate
        {"\xF0\x9F\x8C\x95 满月", "\xF0\x9F\x8C\x95 满月"},              // a 4-byte character stays
    };
    // The input is streamed as the failure message so a failing case can be identified.
    for (const auto& c : cases) EXPECT_EQ(IcsText(c.in), c.out) << c.in;
}

TEST(IcsLine, FoldsAtSeventyFiveOctetsWithoutSplittingCharacters) {
    // Heads of 0-3 ASCII octets shift the 3-byte characters across every place of the boundary.
    for (std::size_t head = 0; head <= 3; ++head) {
        for (std::size_t count = 20; count <= 80; ++count) {
            std::string line(head, 'x');
            for (std::size_t i = 0; i < count; ++i) line += "节";
            std::string out;
            AppendIcsLine(out, line);
            const std::vector<std::string> pieces = Pieces(out);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                // The limit includes the leading space of a continuation piece.
                EXPECT_LE(pieces[i].size(), kIcsLineOctets) << head << '/' << count;
                EXPECT_FALSE(StartsInsideCharacter(pieces[i], i > 0)) << head << '/' << count;
                if (i > 0) {
                    EXPECT_EQ(pieces[i][0], ' ');
                    // A piece is cut short only by the character that would not fit.
                    EXPECT_GT(pieces[i - 1].size() + 3, kIcsLineOctets);
                }
            }
            // Unfolding must reproduce the one logical line exactly.
            EXPECT_EQ(Unfolded(out), std::vector<std::string>{line});
        }
    }
}

// The first piece holds 75 content octets and each continuation holds a space plus 74 more. So 150
// octets fold as 75, then 1+74 = 75, then 1+1 = 2.
TEST(IcsLine, FoldsAsciiExactlyAtTheLimit) {
    const struct {
        std::size_t length;
        std::vector<std::size_t> pieces;
    } cases[] = {
        {74, {74}}, {75, {75}}, {76, {75, 2}}, {149, {75, 75}}, {150, {75, 75, 2}},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendIcsLine(out, std::string(c.length, 'a'));
        std::vector<std::size_t> sizes;
        for (const std::string& piece : Pieces(out)) sizes.push_back(piece.size());
        EXPECT_EQ(sizes, c.pieces) << c.length;
    }
}

// "SUMMARY:" is 8 octets and each character 4, so the 168-octet line must fold. No piece may begin
// inside a 4-octet character.
TEST(IcsLine, KeepsFourByteCharactersWhole) {
    std::string line = "SUMMARY:";
    for (int i = 0; i < 40; ++i) line += "\xF0\x9F\x8C\x95";
    std::string out;
    AppendIcsLine(out, line);
    const std::vector<std::string> pieces = Pieces(out);
    ASSERT_GT(pieces.size(), 1u);
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_FALSE(StartsInsideCharacter(pieces[i], i > 0));
    EXPECT_EQ(Unfolded(out), std::vector<std::string>{line});
}

TEST(IcsDates, WriteDatesAndUtcMoments) {
    // A time of 23:59:59 shows the time of day is dropped rather than carried into the next date.
    EXPECT_EQ(IcsDate(MakeDateTime(2026, 2, 4, 23, 59, 59)), "20260204");
    EXPECT_EQ(IcsDate(MakeDateTime(1901, 1, 1)), "19010101");
    // UTC moments are written as date, T, six time digits, and a trailing Z.
    EXPECT_EQ(IcsUtcDateTime(MakeDateTime(2026, 2, 3, 20, 2, 7)), "20260203T200207Z");
}

// The timed event is written with DTSTART in UTC and DURATION:PT0S. The all-day event gets
// VALUE=DATE bounds, and its unset description and category produce no lines. Both events are
// TRANSP:TRANSPARENT.
TEST(IcsCalendar, WritesTheCalendarAndItsEvents) {
    IcsEvent moment;
    moment.uid = "term-20260204@lumeo.example.org";
    moment.summary = "立春";
    moment.description = "北京时间 2026-02-04 04:02:07";
    moment.category = "节气";
    moment.start = MakeDateTime(2026, 2, 3, 20, 2, 7);
    IcsEvent day;
    day.uid = "holiday-20261001@lumeo.example.org";
    day.summary = "休 国庆节, 中秋节";
    day.allDay = true;
    // DTEND of an all-day event is the following date, so starting on the last day of a year
    // checks the rollover into the next year.
    day.start = MakeDateTime(2026, 12, 31);
    const IcsEvent events[] = {moment, day};
    // The stamp passed in the header appears as DTSTAMP on every event.
    const std::string text =
        WriteIcsCalendar({"-//Lumeo//lumeo-cal 8.1.0//ZH", "Lumeo 农历", MakeDateTime(2026, 1, 2, 3, 4, 5)}, events);
    const std::vector<std::string> expected = {
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//Lumeo//lumeo-cal 8.1.0//ZH",
        "CALSCALE:GREGORIAN",
        "X-WR-CALNAME:Lumeo 农历",
        "BEGIN:VEVENT",
        "UID:term-20260204@lumeo.example.org",
        "DTSTAMP:20260102T030405Z",
        "DTSTART:20260203T200207Z",
        "DURATION:PT0S",
        "SUMMARY:立春",
        "DESCRIPTION:北京时间 2026-02-04 04:02:07",
        "CATEGORIES:节气",
        "TRANSP:TRANSPARENT",
        "END:VEVENT",
        "BEGIN:VEVENT",
        "UID:holiday-20261001@lumeo.example.org",
        "DTSTAMP:20260102T030405Z",
        "DTSTART;VALUE=DATE:20261231",
        "DTEND;VALUE=DATE:20270101",
        "SUMMARY:休 国庆节\\, 中秋节",
        "TRANSP:TRANSPARENT",
        "END:VEVENT",
        "END:VCALENDAR",
    };
    // Compared after unfolding, so the test does not depend on where long lines fold.
    EXPECT_EQ(Unfolded(text), expected);
}

TEST(IcsCalendar, SameBesidesStampsLooksPastTheWritingMomentOnly) {
    const std::string a =
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:立春\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n";
    std::string later = a;
    // Only the DTSTAMP value changes, which the comparison must ignore.
    later.replace(later.find("20260101"), 8, "20270101");
    EXPECT_TRUE(SameIcsBesidesStamps(a, a));
    EXPECT_TRUE(SameIcsBesidesStamps(a, later));
    std::string renamed = a;
    // Each of these characters is 3 octets in UTF-8, so 6 octets replace one two-character word.
    renamed.replace(renamed.find("立春"), 6, "雨水");
    EXPECT_FALSE(SameIcsBesidesStamps(a, renamed));
    // The last 15 octets are exactly "END:VCALENDAR" with its CRLF.
    EXPECT_FALSE(SameIcsBesidesStamps(a, a.substr(0, a.size() - 15)));  // an event or line fewer
    EXPECT_FALSE(SameIcsBesidesStamps(a, ""));
    // A trailing octet without a CRLF must also make the texts differ.
    EXPECT_FALSE(SameIcsBesidesStamps(a, a + "X"));
}

}  // namespace
}  // namespace lumeo
