#pragma once
// A small writer of iCalendar text (RFC 5545): one VCALENDAR of VEVENTs, each
// content line ended by CRLF and folded at 75 octets (CRLF and one blank)
// without ever splitting a UTF-8 character; TEXT values escaped.

#include <span>
#include <string>
#include <string_view>

#include "calendar/date_time.h"

namespace lumeo {

// Octets a content line may hold before it is folded.
inline constexpr std::size_t kIcsLineOctets = 75;

// A TEXT value: backslash, semicolon and comma escaped, every line break
// (CRLF, LF or CR) written as "\n", other control characters (which TEXT may
// not hold) dropped, and bytes that are not UTF-8 replaced by U+FFFD.
std::string IcsText(std::string_view text);

// Appends `line` as a content line: folded into pieces of at most 75 octets,
// each break made before a whole character, and ended by CRLF.
void AppendIcsLine(std::string& out, std::string_view line);

// "YYYYMMDD" of the moment's calendar day.
std::string IcsDate(DateTime day);
// "YYYYMMDDTHHMMSSZ" of a moment read on the UTC clock.
std::string IcsUtcDateTime(DateTime utc);

struct IcsEvent {
    std::string uid;
    std::string summary;      // plain text, escaped on writing
    std::string description;  // plain text; no DESCRIPTION when empty
    std::string category;     // plain text; no CATEGORIES when empty
    bool allDay = false;      // a whole day (DTSTART and DTEND dates) or an instant (DURATION:PT0S)
    DateTime start = 0;       // the day, or the moment on the UTC clock
};

struct IcsCalendarHead {
    std::string prodId;  // "-//Lumeo//lumeo-cal 8.1.0//ZH"
    std::string name;    // X-WR-CALNAME
    DateTime stamp = 0;  // DTSTAMP of every event, on the UTC clock
};

// The whole calendar. Every event is TRANSP:TRANSPARENT: none makes anyone busy.
// No METHOD: the file is a calendar to read, not a scheduling message.
std::string WriteIcsCalendar(const IcsCalendarHead& head, std::span<const IcsEvent> events);

// True when two calendar texts differ at most in their DTSTAMP lines (the
// moment each was written): a kept file whose events are the same needs no
// rewrite.
bool SameIcsBesidesStamps(std::string_view a, std::string_view b);

}  // namespace lumeo
