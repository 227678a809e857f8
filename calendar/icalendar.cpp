/*
 * Writes events as iCalendar (RFC 5545) text. WriteIcsCalendar emits the VCALENDAR frame and one
 * VEVENT per event, all sharing one DTSTAMP; free text goes through IcsText for escaping, and
 * every content line goes through AppendIcsLine for folding and its CRLF. SameIcsBesidesStamps
 * compares two such texts while ignoring their DTSTAMP lines.
 */
#include "calendar/icalendar.h"

#include <cstdio>

#include "calendar/text.h"

namespace lumeo {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// Put in for each byte that does not decode as UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Escapes the TEXT specials backslash, semicolon and comma, and drops control characters except
// tab; newlines have already been escaped by IcsText.
void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '\\':
            out += "\\\\";
            return;
        case ';':
            out += "\\;";
            return;
        case ',':
            out += "\\,";
            return;
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return;  // control characters are not TEXT
    out += c;
}

void AppendProperty(std::string& out, std::string_view name, std::string_view value) {
    std::string line;
    line.reserve(name.size() + 1 + value.size());
    // Joined before folding, so the name's octets count toward the first piece.
    line.append(name).append(":").append(value);
    AppendIcsLine(out, line);
}

void AppendEvent(std::string& out, const IcsEvent& event, std::string_view stamp) {
    AppendIcsLine(out, "BEGIN:VEVENT");
    AppendProperty(out, "UID", IcsText(event.uid));
    AppendProperty(out, "DTSTAMP", stamp);
    if (event.allDay) {
        AppendProperty(out, "DTSTART;VALUE=DATE", IcsDate(event.start));
        // A date DTEND is exclusive, so a one-day event ends on the next day.
        AppendProperty(out, "DTEND;VALUE=DATE", IcsDate(AddDays(event.start, 1)));
    } else {
        // An instant: DTEND may not equal DTSTART, so a duration of nothing says
        // the event ends where it starts (else programs read it as an hour).
        AppendProperty(out, "DTSTART", IcsUtcDateTime(event.start));
        AppendIcsLine(out, "DURATION:PT0S");
    }
    AppendProperty(out, "SUMMARY", IcsText(event.summary));
    if (!event.description.empty()) AppendProperty(out, "DESCRIPTION", IcsText(event.description));
    if (!event.category.empty()) AppendProperty(out, "CATEGORIES", IcsText(event.category));
    // TRANSPARENT: the event does not take up time in free/busy lookups.
    AppendIcsLine(out, "TRANSP:TRANSPARENT");
    AppendIcsLine(out, "END:VEVENT");
}

}  // namespace

std::string IcsText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // CRLF, a lone CR and a lone LF each become one backslash-n escape, so a CRLF pair is
        // never written as two.
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\\n";
            i += text.compare(i, 2, kCrLf) == 0 ? 2 : 1;
            continue;
        }
        char32_t point = 0;
        const std::size_t length = DecodeUtf8Char(text.substr(i), point);
        // A bad byte is replaced and skipped on its own, so decoding resumes at the next byte.
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else if (length == 1) {
            AppendEscaped(out, text[i++]);
        } else {
            // Multi-byte characters are copied unchanged; only ASCII needs escaping.
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

void AppendIcsLine(std::string& out, std::string_view line) {
    std::size_t limit = kIcsLineOctets;  // the first piece; later ones lose an octet to the blank
    while (line.size() > limit) {
        std::size_t cut = limit;
        // Back to the start of the character that would be split (at most 3 octets).
        while (cut > limit - 3 && IsContinuation(static_cast<unsigned char>(line[cut]))) --cut;
        out.append(line.substr(0, cut)).append(kCrLf).append(" ");
        line.remove_prefix(cut);
        // Later pieces start with a space, leaving one octet less for content.
        limit = kIcsLineOctets - 1;
    }
    out.append(line).append(kCrLf);
}

std::string IcsDate(DateTime day) {
    const DateTimeParts p = SplitDateTime(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", p.year, p.month, p.day);
    return text;
}

std::string IcsUtcDateTime(DateTime utc) {
    const DateTimeParts p = SplitDateTime(utc);
    char text[24];
    // Printed with the Z marker, so the caller must pass a UTC time.
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return text;
}

std::string WriteIcsCalendar(const IcsCalendarHead& head, std::span<const IcsEvent> events) {
    std::string out;
    out.reserve(256 + events.size() * 240);
    AppendIcsLine(out, "BEGIN:VCALENDAR");
    AppendIcsLine(out, "VERSION:2.0");
    AppendProperty(out, "PRODID", IcsText(head.prodId));
    AppendIcsLine(out, "CALSCALE:GREGORIAN");
    AppendProperty(out, "X-WR-CALNAME", IcsText(head.name));
    // Formatted once, so every event gets the same stamp.
    const std::string stamp = IcsUtcDateTime(head.stamp);
    for (const IcsEvent& event : events) AppendEvent(out, event, stamp);
    AppendIcsLine(out, "END:VCALENDAR");
    return out;
}

bool SameIcsBesidesStamps(std::string_view a, std::string_view b) {
    constexpr std::string_view kStamp = "DTSTAMP:";
    // The next content line of `text` that is not a DTSTAMP line; false at the end.
    const auto next = [&](std::string_view& text, std::string_view& line) {
        while (!text.empty()) {
            const std::size_t end = text.find(kCrLf);
            line = text.substr(0, end);
            // Split on CRLF only; a folded continuation line is compared as a line of its own.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + kCrLf.size());
            if (!line.starts_with(kStamp)) return true;
        }
        return false;
    };
    std::string_view lineA, lineB;
    while (true) {
        const bool moreA = next(a, lineA), moreB = next(b, lineB);
        // One text running out of lines before the other means they differ.
        if (moreA != moreB) return false;
        if (!moreA) return true;
        if (lineA != lineB) return false;
    }
}

}  // namespace lumeo
